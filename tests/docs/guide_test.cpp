// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/function_names.h"
#include "frontend/help_anchors.h"
#include "layouts/keyboard_layouts.h"

namespace tallix {
namespace {

namespace fs = std::filesystem;

// Checks the HTML guide as text, without a browser, against the tables the program uses. The file
// is read once for the whole suite into one shared string, and the tests search it with plain
// finds and regular expressions. They therefore depend on the exact markup, such as the order of
// attributes and the quotes. Anchors, page names and function names come from the program's own
// tables, so a new entry there fails until the guide has it.
class Guide : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // TALLIX_GUIDE is a path set by the build. Binary mode keeps the line ends as they are in
        // the file.
        std::ifstream in(TALLIX_GUIDE, std::ios::binary);
        ASSERT_TRUE(in) << "no guide at " << TALLIX_GUIDE;
        std::ostringstream text;
        text << in.rdbuf();
        g_sText = text.str();
    }

    // Every value of an attribute, in document order.
    static std::vector<std::string> Attributes(const std::string& name) {
        // The \b keeps id from matching inside a longer word such as grid. The name goes into the
        // pattern unescaped, so it must hold no characters special to regular expressions.
        const std::regex pattern("\\b" + name + "=\"([^\"]*)\"");
        std::vector<std::string> values;
        for (auto it = std::sregex_iterator(g_sText.begin(), g_sText.end(), pattern); it != std::sregex_iterator();
             ++it) {
            values.push_back((*it)[1]);
        }
        return values;
    }

    // Counts instead of a plain set, so that an id used twice can be told from one used once.
    static std::map<std::string, int> IdCounts() {
        std::map<std::string, int> counts;
        for (const std::string& id : Attributes("id")) ++counts[id];
        return counts;
    }

    static size_t Count(const std::string& what) {
        size_t n = 0;
        for (size_t at = g_sText.find(what); at != std::string::npos; at = g_sText.find(what, at + 1)) ++n;
        return n;
    }

    // Inline lets the static member be defined here, inside the class.
    static inline std::string g_sText;
};

TEST_F(Guide, EveryAnchorTheProgramOpensIsThereOnce) {
    const std::map<std::string, int> ids = IdCounts();
    for (std::string_view anchor : help_anchor::kAll) {
        // A missing anchor and a repeated one both fail: the count has to be exactly one.
        const auto it = ids.find(std::string(anchor));
        EXPECT_TRUE(it != ids.end() && it->second == 1) << "anchor \"" << anchor << "\"";
    }
    for (int form = 0; form < 10; ++form) EXPECT_TRUE(ids.contains(std::string(help_anchor::OfForm(form)))) << form;
}

// The Input Method dialog sends the user to this section by its title.
TEST_F(Guide, TheInputMethodDialogsSectionHasItsTitle) {
    EXPECT_NE(
        g_sText.find("<h2 id=\"" + std::string(help_anchor::kInputMethods) + "\">Comparison of Input Methods</h2>"),
        std::string::npos);
}

TEST_F(Guide, EveryKeyboardPageHasItsSectionAndKeyTable) {
    for (std::string_view page : kPageNames) {
        std::string heading(page);
        // The guide is HTML, where an ampersand is written as &amp;. Only the first one in a page
        // name is replaced, so a name with two would not be found.
        if (const size_t amp = heading.find('&'); amp != std::string::npos) heading.replace(amp, 1, "&amp;");
        const size_t at = g_sText.find("\">" + heading + "</h3>");
        ASSERT_NE(at, std::string::npos) << page;
        // The section runs up to the next h3. For the last one next is npos, and next - at is then
        // so large that substr takes everything to the end.
        const size_t next = g_sText.find("<h3", at);
        const std::string section = g_sText.substr(at, next - at);
        // A page without keys of its own has to say so with the nokeys class; having neither that
        // nor a table is an error.
        EXPECT_TRUE(section.find("<table class=\"keys\">") != std::string::npos ||
                    section.find("class=\"nokeys\"") != std::string::npos)
            << page;
    }
    EXPECT_EQ(g_sText.find("<!-- keys"), std::string::npos) << "a key table was left unfilled";
    EXPECT_EQ(g_sText.find("@VERSION@"), std::string::npos);
}

// Every function is described somewhere: on its page, in the lower rows, or
// among the functions that no page draws.
TEST_F(Guide, EveryFunctionIsInAKeyTable) {
    for (const FunctionName& function : kFunctionNames) {
        if (function.name.empty() || IsShiftKey(function.code)) continue;
        std::string name(function.name);
        // The search goes on one past the ampersand just written; starting at it again would
        // escape the same one forever.
        for (size_t at = name.find('&'); at != std::string::npos; at = name.find('&', at + 1))
            name.replace(at, 1, "&amp;");
        // The cell tags on both sides make this a match of the whole cell, so a name that is only
        // part of a longer one does not count.
        EXPECT_NE(g_sText.find("</td><td>" + name + "</td>"), std::string::npos)
            << function.code << " " << function.name;
    }
}

// The contents lead to every section, and every section back to them.
TEST_F(Guide, ContentsListEverySection) {
    // Everything before the first </nav> is taken as the contents, so a link further down does not
    // count as an entry.
    const size_t contentsEnd = g_sText.find("</nav>");
    ASSERT_NE(contentsEnd, std::string::npos);
    const std::string contents = g_sText.substr(0, contentsEnd);
    const std::regex heading("<h([23]) id=\"([^\"]+)\">");
    size_t sections = 0;
    for (auto it = std::sregex_iterator(g_sText.begin(), g_sText.end(), heading); it != std::sregex_iterator(); ++it) {
        EXPECT_NE(contents.find("href=\"#" + (*it)[2].str() + "\""), std::string::npos) << (*it)[2];
        // Both heading levels need an entry in the contents, but only h2 sections are counted for
        // the links back.
        if ((*it)[1] == "2") ++sections;
    }
    EXPECT_EQ(Count("<p class=\"back\"><a href=\"#contents\">"), sections);
}

TEST_F(Guide, LinksLeadToSectionsAndPicturesExist) {
    const std::map<std::string, int> ids = IdCounts();
    for (const auto& [id, count] : ids) EXPECT_EQ(count, 1) << "id \"" << id << "\" is used " << count << " times";
    for (const std::string& href : Attributes("href")) {
        // This has to come first and stop the test: substr(1) throws on an empty string.
        ASSERT_TRUE(href.starts_with("#")) << href << ": the guide links only to itself";
        EXPECT_TRUE(ids.contains(href.substr(1))) << href;
    }
    // Picture paths are relative to the folder of the guide, not to the one the test runs in.
    const fs::path folder = fs::path(TALLIX_GUIDE).parent_path();
    for (const std::string& src : Attributes("src")) {
        // Two slashes catch full addresses as well as those that leave out the scheme.
        EXPECT_FALSE(src.find("//") != std::string::npos) << src << " would need the network";
        EXPECT_TRUE(fs::exists(folder / src)) << src;
    }
}

// Scripts, linked files and imported styles are ruled out by searching for their tags, so the
// single style block has to hold all the styling.
TEST_F(Guide, WorksOfflineWithOneStylesheet) {
    EXPECT_EQ(Count("<script"), 0u);
    EXPECT_EQ(Count("<link"), 0u);
    EXPECT_EQ(Count("<style>"), 1u);
    EXPECT_EQ(Count("@import"), 0u);
    EXPECT_NE(g_sText.find("name=\"viewport\""), std::string::npos);
}

}  // namespace
}  // namespace tallix
