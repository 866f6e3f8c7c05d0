#include "engine/render/text/TextLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

constexpr TextStyle kWrapping{.size = 30, .minSize = 30, .wrap = true};

float WidthOf(std::string_view text) { return TextLayout(text, kWrapping, {}).size.x; }

/// The letters of each line, without the blanks.
std::vector<std::string> LinesOf(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::u32string letters = Text::DecodeUtf8(StripTags(text));
  std::map<float, std::string, std::greater<>> byBaseline;
  for (const TextLayout::Glyph& glyph : TextLayout(text, style, box).glyphs) {
    byBaseline[glyph.pen.y] += Text::EncodeUtf8(letters.substr(glyph.index, 1));
  }
  std::vector<std::string> lines;
  for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
  return lines;
}

TEST(TextLayoutTest, TagsNestAndAnythingElseInBracketsIsText) {
  const TextLayout layout("a<color=#ff0000>b<size=18><color=#00ff00>c</color>d</size></color>e", {.size = 30}, {});
  std::vector<std::pair<std::optional<Color>, float>> looks;
  for (const TextLayout::Glyph& glyph : layout.glyphs) looks.emplace_back(glyph.color, glyph.size);
  const Color red = Color::Hex(0xff0000), green = Color::Hex(0x00ff00);
  EXPECT_EQ(looks, (decltype(looks){{std::nullopt, 30}, {red, 30}, {green, 18}, {red, 18}, {std::nullopt, 30}}));

  for (std::string_view text : {"1 < 2 > 0", "<b>", "<color=red>", "<size=-3>", "<size=>", "<>", "<color=#ff0000"}) {
    EXPECT_EQ(StripTags(text), text);
  }
  EXPECT_EQ(StripTags("</color><<size=9>é"), "<é");
  EXPECT_EQ(CountCharacters("<size=9>한</size> é"), 3);
}

TEST(TextLayoutTest, WrapsWhereEachScriptAllows) {
  EXPECT_THAT(LinesOf("dig <color=#ffd23f>very deep</color> now\nok", kWrapping, {WidthOf("dig very de"), 0}),
              ElementsAre("digvery", "deepnow", "ok"));
  EXPECT_THAT(LinesOf("dig very deep", kWrapping, {WidthOf("dig very deep"), 0}), ElementsAre("digverydeep"));
  EXPECT_THAT(LinesOf("深く掘る。宝", kWrapping, {WidthOf("深く掘る"), 0}), ElementsAre("深く", "掘る。宝"));
  EXPECT_THAT(LinesOf("깊이 파세요", kWrapping, {WidthOf("깊이 파세"), 0}), ElementsAre("깊이", "파세요"));
  EXPECT_THAT(LinesOf("abc", kWrapping, {1, 0}), ElementsAre("a", "b", "c"));
  EXPECT_EQ(TextLayout("a\n\nb", kWrapping, {}).lineCount, 3);
}

TEST(TextLayoutTest, AParagraphBreaksIntoLinesOfALikeLengthAndKeepsMarksWithTheirWords) {
  // Broken greedily, each of these would leave its last word or character alone on a line.
  for (const std::string_view text : {"Crack open a crate of rig parts. Rare ones come now and then.",
                                      "マシンのパーツ箱を開けよう。ときどきレアが出ます。"}) {
    const std::u32string letters = Text::DecodeUtf8(text);
    const float width = WidthOf(Text::EncodeUtf8(letters.substr(0, letters.size() - 2)));
    const std::vector<std::string> lines = LinesOf(text, kWrapping, {width, 0});
    ASSERT_EQ(lines.size(), 2) << text;
    EXPECT_GT(WidthOf(lines.back()), 0.6f * WidthOf(lines.front())) << text;
  }
  EXPECT_THAT(LinesOf("深く「掘る", kWrapping, {WidthOf("深く「"), 0}), ElementsAre("深く", "「掘る"));
  EXPECT_THAT(LinesOf("すごいジャンプ", kWrapping, {WidthOf("すごいジ"), 0}), ElementsAre("すごい", "ジャンプ"));
  EXPECT_THAT(LinesOf("ワーカー+2", kWrapping, {WidthOf("ワーカー"), 0}), ElementsAre("ワーカー", "+2"));
  // At no width does a line start with a dash.
  constexpr std::string_view kDashed = "Tickets fill the floors — hold to charge faster";
  for (float width = WidthOf("floors —"); width < WidthOf(kDashed); width += 5) {
    for (const std::string& line : LinesOf(kDashed, kWrapping, {width, 0}))
      EXPECT_FALSE(line.starts_with("—")) << width;
  }
}

TEST(TextLayoutTest, JapaneseBreaksBetweenPhrasesAndChineseBetweenAnyCharacters) {
  struct Case {
    std::string_view text, fitting;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // A verb keeps its ending, though the halves would come out more alike.
      {"敵を倒して進もう", "敵を倒して", {"敵を倒して", "進もう"}},
      {"レベルが上がった！", "レベルが上が", {"レベルが", "上がった！"}},
      // A particle ends its phrase before more hiragana.
      {"コインをあつめよう", "コインをあつ", {"コインを", "あつめよう"}},
      {"賞品がもらえます", "賞品がもら", {"賞品が", "もらえます"}},
      // A run of hiragana with no phrase's end in it still breaks, but never before a small kana.
      {"ちょっとまってね", "ちょっと", {"ちょっと", "まってね"}},
      {"每一局的票券都會填滿樓層", "每一局的票券都會", {"每一局的票券", "都會填滿樓層"}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(LinesOf(test.text, kWrapping, {WidthOf(test.fitting), 0}), test.lines) << test.text;
  }
  // Two particles that make one, でも, stay together at every width.
  constexpr std::string_view kJoined = "一段ずつ進もう。どの段でも広告スキップチケットが出ます。";
  for (float width = WidthOf("どの段で"); width < WidthOf(kJoined); width += 6) {
    for (const std::string& line : LinesOf(kJoined, kWrapping, {width, 0})) {
      EXPECT_FALSE(line.starts_with("も")) << width;
    }
  }
}

TEST(TextLayoutTest, ChineseJapaneseAndKoreanKeepTheirWordsWholeWhereTheLineHasRoom) {
  struct Case {
    std::string_view text, fitting;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // A compound verb is one word: its lone kana between two kanji binds it.
      {"この銀河のクエストをすべて受け取ると、次の銀河へワープします。",
       "この銀河のクエストをすべて受け取ると、次",
       {"この銀河のクエストをすべて", "受け取ると、次の銀河へワープします。"}},
      {"報酬を受け取る", "報酬を受け", {"報酬を", "受け取る"}},
      // A particle alone between kanji still parts two phrases.
      {"銀河の任務", "銀河の任", {"銀河の", "任務"}},
      // A short run of Chinese characters is a word; it breaks only when it has the line to itself.
      {"完成合作夥伴的任務，就能拿到水晶。", "完成合作夥伴的任務，就能", {"完成合作夥伴的任務，", "就能拿到水晶。"}},
      {"銀河任務", "銀河任", {"銀河", "任務"}},
      // Korean breaks at its spaces alone.
      {"크리스탈을 모아 보세요", "크리스탈을 모아 보", {"크리스탈을", "모아보세요"}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(LinesOf(test.text, kWrapping, {WidthOf(test.fitting), 0}), test.lines) << test.text;
  }
  // At no width does a line start with a closing mark, a small kana or the long vowel mark, or end on an opening mark.
  const std::u32string kNeverFirst = U"、。，！？）」』〕ーぁっゃァッョ";
  const std::u32string kNeverLast = U"（「『〔";
  for (const std::string_view text :
       {"「ジャンプ」ボタンでちょっと跳ぼう。スーパーショット！", "〔活動〕完成「銀河任務」，就能拿到（水晶）！",
        "「보상」을 받으세요! 크리스탈이 (두 배)입니다."}) {
    for (float width = WidthOf("「ジャ"); width < WidthOf(text); width += 4) {
      for (const std::string& line : LinesOf(text, kWrapping, {width, 0})) {
        const std::u32string letters = Text::DecodeUtf8(line);
        EXPECT_EQ(kNeverFirst.find(letters.front()), std::u32string::npos) << line << " at " << width;
        EXPECT_EQ(kNeverLast.find(letters.back()), std::u32string::npos) << line << " at " << width;
      }
    }
  }
}

TEST(TextLayoutTest, ShrinksNoMoreThanItMustAndNoFurtherThanItMay) {
  const float width = WidthOf("Equipment");
  for (bool wrap : {false, true}) {
    const TextLayout layout("Equipment", {.size = 30, .minSize = 10, .wrap = wrap}, {width * 0.7f, 0});
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_LE(layout.size.x, width * 0.7f);
    EXPECT_GT(layout.size.x, width * 0.65f);
    EXPECT_FALSE(layout.overflows);
  }

  const TextLayout tooLong("Equipment", {.size = 30, .minSize = 24}, {width / 2, 0});
  EXPECT_FLOAT_EQ(tooLong.fontSize, 24);
  EXPECT_TRUE(tooLong.overflows);

  const TextLayout paragraph("one two three four five six seven", {.size = 30, .wrap = true}, {width, 60});
  EXPECT_LT(paragraph.fontSize, 30);
  EXPECT_GT(paragraph.lineCount, 1);
  EXPECT_LE(paragraph.size.y, 66);
}

TEST(TextLayoutTest, ScriptsThatTheMainFontLacksGetGlyphsOfTheirOwn) {
  std::set<Font::GlyphId> glyphs;
  for (const TextLayout::Glyph& glyph : TextLayout("?Ж한あ深", {}, {}).glyphs) glyphs.insert(glyph.id);
  EXPECT_EQ(glyphs.size(), 5u);
}

TEST(TextLayoutTest, ALabelIsLaidOutAgainAfterEveryKindOfChange) {
  Engine engine;
  Label& label = Scene::Root().Add<Label>("8");
  const float digit = label.Layout().size.x;
  label.SetText("888");
  EXPECT_NEAR(label.Layout().size.x, 3 * digit, 1);
  label.style.size *= 2;
  EXPECT_NEAR(label.Layout().size.x, 6 * digit, 2);
  label.maxSize.x = 4 * digit;
  EXPECT_LE(label.Layout().size.x, 4 * digit);
  EXPECT_NEAR(label.PreferredSize().x, 6 * digit, 2);
}

}  // namespace
}  // namespace velkaro
