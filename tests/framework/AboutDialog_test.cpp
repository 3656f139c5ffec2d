// The about and help pages as exact texts, with the values of this build.
#include "framework/AboutDialog.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <wx/version.h>

namespace {

// The build number: the project version's last two parts ("1.0.7.2" gives "7.2").
std::string BuildNumber()
{
    const std::string version = TAPVANE_PROJECT_VERSION;
    size_t dots = 0;
    size_t at = 0;
    while (dots < 2 && (at = version.find('.', at)) != std::string::npos) {
        ++at;
        ++dots;
    }
    return dots == 2 ? version.substr(at) : std::string();
}

TEST(AboutDialogText, AboutPageHoldsTitleDetailsDateAndBuild)
{
    const std::string build = BuildNumber();
    ASSERT_TRUE(std::regex_match(build, std::regex("[0-9]+\\.[0-9]+"))) << build;
    const std::string head = std::string("<html><body bgcolor=\"#ffffff\"><center><h3>"
                                         "Tapvane Configurator 1.0</h3></center>"
                                         "<center><h3>Program Details</h3></center><center>") +
                             wxString(wxVERSION_STRING).utf8_string() +
                             "<br>\nProgram build date: ";
    const std::string tail = "<br>\nBuild: " + build + "</center><br><br>\n\n";

    const std::string page = AboutDialog::AboutHtml().utf8_string();
    ASSERT_GT(page.size(), head.size() + tail.size());
    EXPECT_EQ(page.substr(0, head.size()), head);
    EXPECT_EQ(page.substr(page.size() - tail.size()), tail);

    // The date as the compiler gives it: month abbreviation, day padded with a
    // blank, year; a reproducible build shows its fixed date.
    const std::string date = page.substr(head.size(), page.size() - head.size() - tail.size());
    EXPECT_TRUE(std::regex_match(
        date, std::regex("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                         "( [1-9]|[12][0-9]|3[01]) [0-9]{4}")))
        << date;
    const std::string fixed = TAPVANE_FIXED_BUILD_DATE;
    if (!fixed.empty()) {
        EXPECT_EQ(date, fixed);
    }
}

TEST(AboutDialogText, HelpPageIsOneBulletWithoutClosingTags)
{
    EXPECT_EQ(AboutDialog::HelpHtml(),
              "<html><body bgcolor=\"#ffffff\"><h2><font color=blue>Help</font></h2>\n<ul>\n"
              "<li>Errors in configuration are shown with a \"!\" icon. Click on the icon to "
              "get more information about the problem </ul>");
}

}  // namespace
