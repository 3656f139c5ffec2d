#pragma once
// Test fixture for the generator: a fresh work directory, the generator's
// options, the record at its defaults, an empty file table and a coefficient
// text that each test sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/OptionStore.h"
#include "hdlgen/CoefficientReader.h"
#include "hdlgen/CoreParams.h"
#include "hdlgen/OutputFileTable.h"

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hdlgen.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        workDir_ = pattern;
        Options().SetValue("WorkDirectory", workDir_ + "/");
        Options().SetValue("UniqueName", "some_module_name_");
        SetCoreDefaults();
        SetCoreText(TheCoreParams.UNIQUE_NAME, "some_module_name");
        SetLanguage(true);
        TheOutputFileTable.Reset();
        CoefText() = DefaultCoefficientText();
        SetCoefficientTextSource(&CoefSource);
    }

    void TearDown() override
    {
        SetCoefficientTextSource(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(workDir_, ignored);
    }

    // Both the option and the record field, as the exchange sets them.
    static void SetLanguage(bool vhdl)
    {
        Options().SetValue("HDL", vhdl ? "VHDL" : "VERILOG");
        SetCoreText(TheCoreParams.LANG, vhdl ? "vhdl" : "verilog");
    }

    static std::string& CoefText()
    {
        static std::string text;
        return text;
    }

    // Native path of a file below the work directory, from its internal path.
    std::string DiskPath(const std::string& internalPath) const
    {
        std::string native = internalPath;
        for (char& c : native)
            if (c == '\\')
                c = '/';
        return workDir_ + "/" + native;
    }

    static std::string ReadWhole(const std::string& nativePath)
    {
        std::ifstream in(nativePath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A file of the source tree's tests/hdlgen/expected folder.
    static std::string Expected(const std::string& name)
    {
        const char* root = std::getenv("TAPVANE_SOURCE_DIR");
        std::string base = root ? root : ".";
        return ReadWhole(base + "/tests/hdlgen/expected/" + name);
    }

    const std::string& WorkDir() const { return workDir_; }

private:
    static std::string CoefSource() { return CoefText(); }

    std::string workDir_;
};
