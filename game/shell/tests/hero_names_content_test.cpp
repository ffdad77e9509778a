// The project's content names each hero one way: the gallery's name stands in the help page's
// title, the hero panel's hover texts, the presentation texts and the mentor's tips, and no text
// of a hero names another hero or spells its name otherwise.
#include "id_tables.h"

#include "program_content_fixture.h"
#include "vorn_lua.h"

#include <boost/algorithm/string/case_conv.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vorn_engine::StackValue;

class HeroNamesContentTest : public vorn_test::ProgramContentFixture {
protected:
    static StackValue Global(const char* name) { return vorn_engine::LuaState::Instance().GetGlobal(name); }

    // Every text node whose name starts with the prefix.
    static std::vector<std::string> NodeTexts(const std::string& prefix) {
        std::vector<std::string> found;
        const StackValue nodes = Global("NODES");
        for (const std::string& key : nodes.GetKeys())
            if (key.compare(0, prefix.size(), prefix) == 0) found.push_back(nodes.GetField(key).GetField("text").ToString());
        return found;
    }
};

TEST_F(HeroNamesContentTest, EveryHeroHasOneNameInEveryTextTable) {
    const int gallery_heroes = 8;
    const StackValue names = Global("texts").GetField("hero_names").GetField("num");
    std::vector<std::string> all;
    for (int i = 0; i < gallery_heroes; ++i) all.push_back(names.GetAt(i + 1).ToString());
    // Spellings that no table may use beside the gallery's.
    const std::vector<std::string> other_spellings = {"Hercules", "Herakles"};
    for (int i = 0; i < gallery_heroes; ++i) {
        const std::string& id = hero_name(i);
        const std::string& name = all[i];
        SCOPED_TRACE(id + " " + name);
        ASSERT_FALSE(name.empty());
        const std::string tip_key = boost::to_upper_copy(id);

        // Texts that must name the hero.
        std::vector<std::string> naming = NodeTexts("a44_title_hero_" + id);
        for (const char* panel : {"_cover_0", "_cover_1", "_cover_3", "_click"})
            for (const std::string& text : NodeTexts("g_hero_cover_" + id + panel)) naming.push_back(text);
        for (const std::string& text : naming) EXPECT_EQ(text.compare(0, name.size(), name), 0) << text;

        // Texts that may name the hero, and only so.
        std::vector<std::string> texts = naming;
        for (const std::string& prefix : {"a44_text_hero_" + id, "g_hero_cover_" + id, "nt_a19_hero_text_" + id,
                                          "a8_text_TIP_G_" + tip_key})
            for (const std::string& text : NodeTexts(prefix)) texts.push_back(text);
        const StackValue story = Global("texts").GetField("a6_heroopen");
        const std::string story_prefix = "a6_" + id.substr(0, 3) + "_";
        for (const std::string& key : story.GetKeys())
            if (key.compare(0, story_prefix.size(), story_prefix) == 0) texts.push_back(story.GetField(key).GetAt(1).ToString());
        EXPECT_GE(texts.size(), 2u);
        for (const std::string& text : texts) {
            for (int other = 0; other < gallery_heroes; ++other)
                if (other != i && all[other] != name) EXPECT_EQ(text.find(all[other]), std::string::npos) << text;
            for (const std::string& spelling : other_spellings)
                if (spelling != name) EXPECT_EQ(text.find(spelling), std::string::npos) << text;
        }
    }
    // No two heroes share a name.
    for (int i = 0; i < gallery_heroes; ++i)
        for (int j = i + 1; j < gallery_heroes; ++j) EXPECT_NE(all[i], all[j]);
}

}  // namespace
