// Every process-wide object of the program back to its start state, so that a
// test starts clean whatever ran before it in the same process.
#pragma once
#include <gtest/gtest.h>

// Puts every object of the table in ProcessState.cpp back; an object that
// joins the program joins that table.
void ResetProcessState();

// Resets before and after each test.
class ProcessStateFixture : public testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};
