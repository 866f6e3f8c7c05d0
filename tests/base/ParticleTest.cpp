#include "base/Particle.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(Particle, EachKoreanParticleFollowsTheSoundOfItsWord) {
  const struct {
    const char* written;
    const char* chosen;
  } cases[] = {
      // A syllable with or without a final consonant, and ㄹ, which takes "로" but "을".
      {"별 코인이(가) 부족해요.", "별 코인이 부족해요."},
      {"에너지이(가) 부족해요.", "에너지가 부족해요."},
      {"보석을(를) 받아요", "보석을 받아요"},
      {"기어을(를) 받아요", "기어를 받아요"},
      {"레벨을(를) 올려요", "레벨을 올려요"},
      {"레벨(으)로 가요", "레벨로 가요"},
      {"상점(으)로 가요", "상점으로 가요"},
      {"바다(으)로 가요", "바다로 가요"},
      {"별은(는) 빛나요", "별은 빛나요"},
      {"드론은(는) 날아요", "드론은 날아요"},
      {"드릴과(와) 톱", "드릴과 톱"},
      {"미사일과(와) 톱", "미사일과 톱"},
      {"톱와(과) 드릴", "톱과 드릴"},
      {"드론가(이) 와요", "드론이 와요"},
      {"고래(이)라면", "고래라면"},
      {"수박(이)라면", "수박이라면"},
      // A number by the reading of its last digit: 영, 일, 이, 삼, 사, 오, 육, 칠, 팔, 구.
      {"에너지 50을(를) 충전", "에너지 50을 충전"},
      {"에너지 1을(를) 충전", "에너지 1을 충전"},
      {"에너지 2을(를) 충전", "에너지 2를 충전"},
      {"에너지 3을(를) 충전", "에너지 3을 충전"},
      {"에너지 4을(를) 충전", "에너지 4를 충전"},
      {"에너지 5을(를) 충전", "에너지 5를 충전"},
      {"에너지 16을(를) 충전", "에너지 16을 충전"},
      {"에너지 9을(를) 충전", "에너지 9를 충전"},
      {"스테이지 1-7(으)로", "스테이지 1-7로"},
      {"스테이지 1-8(으)로", "스테이지 1-8로"},
      {"스테이지 2-6(으)로", "스테이지 2-6으로"},
      {"스테이지 2-4(으)로", "스테이지 2-4로"},
      {"1,000이(가)", "1,000이"},
      {"2.5이(가)", "2.5가"},
      // A magnitude's name by the reading of its letter, and a percentage as 퍼센트.
      {"12.3K을(를)", "12.3K를"},
      {"2M을(를)", "2M을"},
      {"7B이(가)", "7B가"},
      {"3aa와(과)", "3aa와"},
      {"5l(으)로", "5l로"},
      {"30%을(를)", "30%를"},
      // Quotes and closing tags are passed over.
      {"이름에 \"똥\"을(를) 넣을 수 없어요.", "이름에 \"똥\"을 넣을 수 없어요."},
      {"이름에 \"바보\"을(를) 넣을 수 없어요.", "이름에 \"바보\"를 넣을 수 없어요."},
      {"<color=#FF5A5A>3</color>을(를)", "<color=#FF5A5A>3</color>을"},
      {"「보석」이(가)", "「보석」이"},
      // What cannot be read keeps both forms, and a text with nothing to choose is left as it is.
      {"Boss을(를) 쓰러뜨려요", "Boss을(를) 쓰러뜨려요"},
      {"%을(를)", "%을(를)"},
      {"を이(가)", "を이(가)"},
      {"을(를)", "을(를)"},
      {"코인 (3개)", "코인 (3개)"},
      {"", ""},
  };
  for (const auto& [written, chosen] : cases) EXPECT_EQ(Particle::Choose("ko", written), chosen) << written;
}

TEST(Particle, OtherLanguagesAreLeftAsTheyAre) {
  for (const char* language : {"en", "ja", "zh-tw", "ru"}) {
    EXPECT_EQ(Particle::Choose(language, "에너지이(가)"), "에너지이(가)") << language;
  }
}

}  // namespace
}  // namespace velkaro
