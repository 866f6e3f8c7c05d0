/*
 * Works down in steps: the player's record gives a score, the score a grade, and the grade the
 * name of the art. A missing season or rank entry counts as score 0.
 */
#include "game/widgets/OneTimeRankGradeIcon.h"

#include "engine/assets/Art.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Const.h"

namespace velkaro {

void OneTimeRankGradeIcon::SetRankGrade(int grade) { rankIcon->sprite = Art(fmt::format("Rank/Grade_{}", grade)); }

void OneTimeRankGradeIcon::SetScore(int64_t score) { SetRankGrade(Const::GetRankGrade(score)); }

void OneTimeRankGradeIcon::SetMyRankGrade() {
  EventOneTimeRecord* season = GameRoot::UDS().GetOneTimeRecord();
  const RankUser* me = season ? season->GetMyRankData() : nullptr;
  SetScore(me ? me->Score : 0);
}

ui::Element theme::RankGradeIcon(float size) {
  return ui::Image("Rank/Grade_0").Size(size).With<OneTimeRankGradeIcon>();
}

}  // namespace velkaro
