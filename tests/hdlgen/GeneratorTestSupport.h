#pragma once
// Test fixture for the generator: a fresh work directory, the generator's
// options, the record at its defaults, an empty file table and a coefficient
// text that each test sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/OptionStore.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/OutputFileTable.h"
#include "support/FixedCoefficientText.h"
#include "support/TempDirectory.h"

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(workDir_.Path().empty());
        Options().SetValue("WorkDirectory", WorkDir() + "/");
        Options().SetValue("UniqueName", "some_module_name_");
        SetCoreDefaults();
        SetCoreText(TheCoreParams.UNIQUE_NAME, "some_module_name");
        SetLanguage(true);
        TheOutputFileTable.Reset();
    }

    // Both the option and the record field, as the exchange sets them.
    static void SetLanguage(bool vhdl)
    {
        Options().SetValue("HDL", vhdl ? "VHDL" : "VERILOG");
        SetCoreText(TheCoreParams.LANG, vhdl ? "vhdl" : "verilog");
    }

    // The coefficient text the generator reads, the page's initial text until
    // a test sets it.
    static std::string& CoefText() { return FixedCoefficientText::Text(); }

    // Native path of a file below the work directory, from its internal path.
    std::string DiskPath(const std::string& internalPath) const
    {
        std::string native = internalPath;
        for (char& c : native)
            if (c == '\\')
                c = '/';
        return WorkDir() + "/" + native;
    }

    // A file of the source tree's tests/hdlgen/expected folder.
    static std::string Expected(const std::string& name)
    {
        const char* root = std::getenv("TAPVANE_SOURCE_DIR");
        std::string base = root ? root : ".";
        return ReadWholeFile(base + "/tests/hdlgen/expected/" + name);
    }

    const std::string& WorkDir() const { return workDir_.Path(); }

private:
    TempDirectory workDir_;
    const FixedCoefficientText coefficients_;
};
