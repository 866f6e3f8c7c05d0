/*
 * Builds the event page and runs it: it shows the player's best score, grade rewards, bonus and
 * time left, starts runs, and pays out the last season's rank reward. Build assembles the nodes
 * and the animator that Awake, OnEnable and Start then rely on. UpdateUI fills in the figures from
 * the season record, and CheckLeftTime refreshes the countdown and the enter button once a second.
 * A tap on that button goes through the checks in OnClickEnterDungeon before EnterDungeon starts
 * the run. The rank reward is looked at once per page, either from Start or when the entry
 * animation ends.
 */
#include "game/events/OneTimeEventPopup.h"

#include "base/Text.h"
#include "game/events/OneTimeRankGradeReward.h"
#include "game/events/OneTimeRankingRewardPopup.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyParts.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/AlertPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/OneTimeRankGradeIcon.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"
#include "platform/Preferences.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kMusicDelay = 2.4f;
/// The strip's view shows three rewards and a half of the next, which fades out into it.
constexpr Vec2 kGradeView{440, 200};
constexpr float kGradeFade = 52;
// Taken from the reward table itself, so the strip gets one item per entry and UpdateUI can read
// the same table by item index.
constexpr int kGradeCount = static_cast<int>(Const::ONE_TIME_RANK_GRADE_REWARD.size());

// May return null, so callers test the result before they use it.
EventOneTimeRecord* Season() { return GameRoot::UDS().GetOneTimeRecord(); }

std::string TimeToReset() {
  // The cast drops the fraction: 59.9 seconds left count as 59.
  const auto seconds = static_cast<int>((Const::GetNextResetTime() - TimeSystem::GetCurTime()).TotalSeconds());
  return Text::Clock(seconds, true);
}

/// How many grades from the first are claimed in a row, up to the one the player has reached.
int ClaimedInARow(const EventOneTimeRecord& season, int reached) {
  // Grades count from 1, so the next grade to test is count + 1. With grades 1, 2 and 4 claimed
  // and grade 5 reached, the loop stops at the missing 3 and the result is 2.
  int count = 0;
  while (count < reached && std::ranges::count(season.RankGradeRewardReceivedList, count + 1) > 0) ++count;
  return count;
}

/// Everything slides in once a day; on a later visit the page stands still at once.
void EntryMotion(Node& page, Node& hero, Node& strip, Node& enter, Action done) {
  // "Enter" plays the slide-in, calls done at its end and passes on to "Idle". Played directly,
  // "Idle" never calls done, so the caller has to do that work some other way.
  auto& animator = page.Add<Animator>(TimeBase::Real);
  animator.AddClip("Enter", 1.1f)
      .Scale(hero, {{0, 0.4f}, {0.5f, 1.08f, Ease::OutBack}, {0.7f, 1}})
      .Fade(hero, {{0, 0}, {0.3f, 1}})
      .Fade(strip, {{0.2f, 0}, {0.75f, 1}})
      .Scale(enter, {{0.6f, 0}, {1.0f, 1, Ease::OutBack}})
      .AtEnd(std::move(done))
      .Then("Idle");
  // Sets every value that "Enter" animates to its final state, so the page looks the same whether
  // or not "Enter" has run before it.
  animator.AddClip("Idle", 1).Scale(hero, {{0, 1}}).Fade(strip, {{0, 1}}).Scale(enter, {{0, 1}}).Fade(hero, {{0, 1}});
}

const Template kTower{"PageOneTimeEvent_ArcadeX", OneTimeEventPopup::BuildTower};
const Template kBalloons{"PageOneTimeEvent_Down", OneTimeEventPopup::BuildBalloons};

}  // namespace

void OneTimeEventPopup::Build(Node& root, EventTheme theme) {
  // The theme and the game mode are stored first, because the taps, the music and the start of a
  // run read them from the page later on.
  auto& page = root.Add<OneTimeEventPopup>();
  page.theme = theme;
  page.gameMode = theme.Mode();

  const auto timer = theme::Pill(ui::Row({.gap = 10}, theme::Icon("Clock", 40),
                                         theme::Text().Tint(theme.Accent()).Bind(page.leftTimeText)))
                         .Height(58)
                         .Name("LeftTime");
  const auto title = ui::Column({.gap = 4},
                                theme::Ribbon(Term(theme.isOdd ? "Page/OneTime_Title_A" : "Page/OneTime_Title_B"),
                                              theme.isOdd ? theme::Hue::Blue : theme::Hue::Gold),
                                timer);
  // These two are filled through Bind and read only after the Overlay call below, when EntryMotion
  // needs the real nodes.
  Ref<Node> heroNode, bodyNode;
  auto hero = theme::Bob(ui::Image(theme.Art("Hero")).Size(250, 300).Name("Hero").Bind(heroNode), 12, 3.2f);
  const auto score =
      theme::Panel(ui::Row({.gap = 16}, theme::RankGradeIcon(104).Bind(page.myScoreGradeIcon),
                           ui::Column({.gap = 0}, theme::Text(Term("Page/OneTime_My_Best"), Style::Muted),
                                      theme::Text(Style::Title).Tint(theme.Accent()).Bind(page.myScoreText)),
                           ui::Spacer(),
                           theme::Button("Btn_Ranking",
                                         ui::Column({.gap = -4}, theme::Icon("Star", 48),
                                                    theme::Text(Term("Page/OneTime_Ranking"), Style::Small)),
                                         theme::Hue::Violet)
                               .Size(150, 112)
                               .OnTap(page, &OneTimeEventPopup::OnClickRanking)
                               .Bind(page.rankButton)))
          .Width(640);
  const auto bonus =
      ui::Row(
          {.gap = 10}, theme::Text(Term("Page/OneTime_Bonus_Power"), Style::Small),
          theme::Text(Style::Label).Tint(theme::kGreen).Bind(page.bonusPowerText),
          theme::IconButton("Btn_BonusInfo", "Info").Size(64).OnTap(page, &OneTimeEventPopup::OnClickBonusPowerInfo))
          .Height(64);

  // The index starts at 0 and grades at 1. The items are bound in order, so rankGradeRewards[i]
  // stands for grade i + 1, which UpdateUI depends on.
  ui::Elements grades = ui::Repeat(kGradeCount, [&page](int index) {
    return OneTimeRankGradeReward::Describe(index + 1).Bind(page.rankGradeRewards);
  });
  // A drag scrolls the strip; it opens on the first reward not yet claimed.
  const auto strip =
      ui::Row({.gap = kGradeStep - OneTimeRankGradeReward::kWidth}, grades).Bind(page.rankGradeRewardContainer);
  const auto view =
      theme::Cued(
          ui::Scroll(strip, ScrollView::Direction::Horizontal).Name("GradeStrip").Bind(page.rankGradeRewardScroll),
          {.fade = kGradeFade})
          .Size(kGradeView.x, kGradeView.y);
  const auto headline = ui::Column({.gap = 2}, theme::ItemTile(104).Bind(page.rankGradeReward),
                                   theme::Text(Term("Page/OneTime_Grade_Rewards"), Style::Small).MaxWidth(130));
  const auto rewards = theme::DarkWell(ui::Row({.gap = 8}, headline, view)).Width(640);

  const auto enter = theme::Button("Btn_Enter",
                                   ui::Column({.gap = -6}, theme::Text(Style::Heading).Bind(page.enterButtonTitleText),
                                              theme::Text(Style::Label).Bind(page.enterButtonText)),
                                   theme::Hue::Gold)
                         .Size(400, 136)
                         .Add(theme::Shine().Bind(page.shineEffect))
                         .Bind(page.enterButton);

  const auto body = ui::Column({.gap = 10}, ui::Spacer(), title, hero, ui::Spacer(), score, bonus, rewards, enter,
                               ui::Spacer().Height(24))
                        .Fill({0, HUD_Top::kHeight, 0, 0})
                        .Bind(bodyNode);
  const auto panel = lobby::SafePanel()
                         .Add(body)
                         .Add(HUD_Top::Describe().Bind(page.topHud))
                         .Add(theme::CloseButton().Anchor(anchor::kTopRight).At(-18, -4));
  theme::Overlay(root, event::Scenery(theme).Add(panel), {.motion = theme::OverlayOptions::Motion::Fade});

  // Must follow the Overlay call, since it dereferences the bound nodes. The end of "Enter" leads
  // to EnterAnimDone.
  EntryMotion(*bodyNode, *heroNode, *page.rankGradeRewardContainer, page.enterButton->node,
              Bind(page, &OneTimeEventPopup::EnterAnimDone));
  // Awake plays a clip on this animator, so the reference has to be set before Awake runs.
  page.pageAnimator = bodyNode->Get<Animator>();
}

void OneTimeEventPopup::Awake() {
  RootPopup::Awake();
  // The current music is saved before it is stopped, so that the close listener has something to
  // bring back.
  SoundManager::Instance().SaveBgm();
  SoundManager::Instance().StopBgm(0);
  SetOnWillCloseListener([] { SoundManager::Instance().PlaySavedBgm(); });
  enterButton->onClick.Add(*this, [this] { OnClickEnterDungeon(); });

  // The key belongs to the current day. A stored 1 means the page has been opened today, so the
  // animation is skipped; otherwise the mark is written at once and "Enter" plays.
  const std::string todayKey = event::TodayKey("is_enter_onetime");
  if (Prefs().GetInt(todayKey) == 1) {
    pageAnimator->Play("Idle");
    PlayBgm(false);
    // At `Start`, once this page is among the popups, so that the reward opens over it.
    checkRewardAtStart = true;
  } else {
    Prefs().SetInt(todayKey, 1);
    pageAnimator->Play("Enter");
    // On the day's first visit the music waits only if the current game mode is Event_A; in other
    // modes it starts at once.
    PlayBgm(GameRoot::Instance().currGameMode == E_GameMode::Event_A);
  }
  // Real time keeps the countdown going even if the game's own time is slowed or halted.
  Every(1, [this] { CheckLeftTime(); }, TimeBase::Real);
  rankGradeReward->SetItem(theme.isOdd ? E_ItemType::Digger_Event_B : E_ItemType::Digger_Event_Up_B, 0);

  // The season number is part of the key, so a new season begins unmarked: season 3 uses
  // "is_enter_before_onetime_3".
  if (const EventOneTimeRecord* season = Season()) {
    const std::string seasonKey = fmt::format("is_enter_before_onetime_{}", season->Season);
    if (Prefs().GetInt(seasonKey) != 1) Prefs().SetInt(seasonKey, 1);
  }
}

// The record is read again each time the page is enabled, so its figures follow changes made in
// the meantime.
void OneTimeEventPopup::OnEnable() { UpdateUI(); }

void OneTimeEventPopup::Start() {
  RootPopup::Start();
  // Set only when "Idle" was played. After "Enter" the same check comes from EnterAnimDone, so a
  // visit takes one route or the other.
  if (checkRewardAtStart) CheckLastRankReward();
  topHud->SetDefault();
  topHud->ShowSetting(false);
}

void OneTimeEventPopup::UpdateUI() {
  Attempt("OneTimeEventPopup::UpdateUI", [this] {
    EventOneTimeRecord* season = Season();
    if (!season) return;
    // Item i shows grade i + 1 but reads table entry i, as the table starts at 0.
    for (int i = 0; i < std::ssize(rankGradeRewards); ++i) {
      rankGradeRewards[i]->SetReward(i + 1, Const::ONE_TIME_RANK_GRADE_REWARD.at(i));
    }
    // A player without a ranking entry is shown with a score of 0 and the grade that belongs to
    // it.
    const RankUser* me = season->GetMyRankData();
    const int64_t best = me ? me->Score : 0;
    const int grade = Const::GetRankGrade(best);
    myScoreText->SetText(Text::Grouped(static_cast<double>(best)));
    myScoreGradeIcon->SetRankGrade(grade);
    // The first reward not yet claimed stands at the left edge, with room beyond the last for it to stand there.
    const float offset = kGradeStep * static_cast<float>(ClaimedInARow(*season, grade));
    // The old padding is removed and the row laid out again first, so that MaxOffset measures the
    // bare strip. Only the shortfall is then added on the right: for four claimed rewards the
    // offset is 4 * 134 = 536, and with a bare maximum of 400 the padding becomes 136. Without the
    // reset, padding from an earlier call would distort the measurement.
    RectTransform& row = *rankGradeRewardContainer->GetRect();
    row.SetPadding({});
    LayOutNow(row.node);
    row.SetPadding({0, 0, std::max(offset - rankGradeRewardScroll->MaxOffset(), 0.0f), 0});
    rankGradeRewardScroll->SetOffset(offset);

    // The bonus is a fraction: 0.25 is shown as 25 percent, and from 1 upward the text also says
    // (MAX).
    const float bonus = Balancing::GetOneTimeBonusValue();
    bonusPowerText->SetText(fmt::format("+{}%{}", Text::Fixed(bonus * 100, 1), bonus >= 1 ? " (MAX) " : " "));
    CheckLeftTime();
  });
}

// Runs every second and at the end of UpdateUI. Without a record the labels and the button keep
// their last state.
void OneTimeEventPopup::CheckLeftTime() {
  const EventOneTimeRecord* season = Season();
  if (!season) return;
  leftTimeText->SetText(event::DaysHoursLeft(season->EndDate - TimeSystem::GetCurTime()));

  // The button follows the entries left. At zero it is disabled and its lower line turns into the
  // countdown to the next reset, which is why this has to be repeated every second; otherwise that
  // line shows the entries left out of the maximum.
  const int left = season->GetLeftEnterCount();
  enterButton->SetInteractable(left > 0);
  if (left <= 0) {
    enterButtonTitleText->SetText(Term("Common/Common_Before_Reset"));
    enterButtonText->SetText(TimeToReset());
  } else {
    enterButtonTitleText->SetText(Term("Popup/PopupEvent_Start_Btn"));
    enterButtonText->SetText(fmt::format("{}/{}", left, Const::ONE_TIME_MAX_ENTER_COUNT));
  }
}

// The checks run in a fixed order: connection, then whether the event is open to this player, then
// whether the first part of the run may be skipped. Each failed check shows its own alert and ends
// the attempt.
Task<> OneTimeEventPopup::OnClickEnterDungeon() {
  if (!Const::CheckInternetConnection()) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Check_Internet"));
    co_return;
  }
  if (!Conditions::IsOpenOneTimeEvent()) {
    // The lock message is given the player's own progress in the normal stages: stage 12, level 3
    // becomes "12-3".
    UserDataSystem& player = GameRoot::UDS();
    const std::string stage =
        fmt::format("{}-{}", player.GetGameStage(E_GameMode::Stage), player.GetGameLevel(E_GameMode::Stage));
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_OneTime_Event_Lock", stage));
    co_return;
  }
  enterButton->SetInteractable(false);
  if (!Balancing::IsCanSkipFrontStepOneTimeEvent()) {
    EnterDungeon();
    co_return;
  }
  // The score is fetched once and captured by value, so the run starts with the same figure that
  // the question showed.
  const int score = Balancing::GetScoreWhenSkipOneTimeEvent();
  AlertPopup& ask = PopupManager::Instance().ShowAlert(Term("Popup/PopupEvent_Ask_Skip", Text::Grouped(score)),
                                                       Bind(*this,
                                                            [this, score] {
                                                              GameRoot& root = GameRoot::Instance();
                                                              // Both fields are set before EnterDungeon, so they
                                                              // are in place by the time the run begins.
                                                              root.SkipFrontStepOneTimeEvent = true;
                                                              root.SkipScoreOneTimeEvent = score;
                                                              EnterDungeon();
                                                            }),
                                                       false);
  ask.SetButtonText(Term("Popup/PopupEvent_Skip_Yes"), Term("Popup/PopupEvent_Skip_No"));
  // Refusing the skip is not a cancel: the run still starts, just without the skip fields being
  // set here.
  ask.SetOnClickNegativeListener(Bind(*this, &OneTimeEventPopup::EnterDungeon));
}

void OneTimeEventPopup::EnterDungeon() {
  EventOneTimeRecord* season = Season();
  // A page that is already closing must not start a second run, as each pass through here counts
  // one more entry.
  if (!season || IsClosing()) return;
  GameRoot::UDS().EnterGame(gameMode, 1, false);
  // The callback may outlive the page, so it holds a checked reference and its own copy of the
  // mode. LoadScene is static for the same reason: the scene loads even if the page is gone.
  PopupManager::Instance().ShowTransition([page = Ref<OneTimeEventPopup>(*this), mode = gameMode] {
    if (page) page->Close();
    LoadScene(mode);
  });
  // Raised before the log is sent, so the logged count includes this run: the first one, counted
  // from 0, is logged as 1.
  ++season->OneTimeMiniGameEnterCount;
  Const::SendLog("m_mini_start",
                 {{"event_type", Const::GetOneTimeEventGroup()},
                  {"cnt", season->OneTimeMiniGameEnterCount},
                  {"name", event::NameParam()}},
                 true, false);
}

void OneTimeEventPopup::LoadScene(E_GameMode mode) {
  Attempt("OneTimeEventPopup::LoadScene", [mode] {
    // The atlas name contains the formatted mode, so each mode started here needs an atlas named
    // to match. It is requested before the scene is pushed.
    AtlasManager::Instance().LoadAtlas(fmt::format("Atlas_{}", mode));
    SceneStackManager::Instance().PushScene(kInGameScene);
  });
}

void OneTimeEventPopup::OnClickBonusPowerInfo() {
  PopupManager::Instance().ShowAlert(Term("Popup/PopupEvent_BonusBuff_Info"));
}

Task<> OneTimeEventPopup::OnClickRanking() {
  if (!Const::CheckInternetConnection()) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Check_Internet"));
    co_return;
  }
  Attempt("OneTimeEventPopup::OnClickRanking", [this] { PopupManager::Instance().Add(theme.RankingKey()); });
}

void OneTimeEventPopup::EnterAnimDone() { CheckLastRankReward(); }

// Pays the reward, saves it, and only then shows and logs it. The popup therefore has no influence
// on what the player receives.
Task<> OneTimeEventPopup::CheckLastRankReward() {
  EventOneTimeRecord* season = Season();
  // Nothing is due if the reward was already taken, if there was no season before this one, or if
  // the player had no rank in it.
  if (!season || season->IsRankRewardReceived || season->Season < 2 || season->MyLastRank < 1) co_return;
  // The flag is never cleared, so one page object gets past this point at most once.
  if (std::exchange(isCheckingRankReward, true)) co_return;

  std::vector<int> rewards;
  // The largest possible rank gives the lowest tier, which has the highest number. The loop counts
  // down from it to the player's tier and collects each tier on the way: with tier 5 lowest and
  // the player in tier 3, the rewards of 5, 4 and 3 are all paid.
  const int myTier = Const::ConvertRankToTier(season->MyLastRank);
  for (int tier = Const::ConvertRankToTier(std::numeric_limits<int>::max()); tier >= myTier; --tier) {
    std::ranges::copy(Const::GetEventRankReward(season->EventGroupWhenStarted, tier), std::back_inserter(rewards));
  }
  UserDataSystem& player = GameRoot::UDS();
  for (const int index : rewards) player.AddItem(index);
  season->IsRankRewardReceived = true;
  // Kept before the next line overwrites it, because the log must name the group that was paid and
  // not the current one.
  const int paidGroup = season->EventGroupWhenStarted;
  season->EventGroupWhenStarted = Const::GetOneTimeEventGroup();
  // The reward and its mark are written together, so that a crash can neither lose the reward nor pay it twice.
  player.Save(true);

  Attempt("OneTimeEventPopup::CheckLastRankReward", [&] {
    auto& popup = PopupManager::Instance().Add<OneTimeRankingRewardPopup>("PopupRankingReceive");
    for (const int index : rewards) popup.AddReward(RewardData::RewardDataMap.at(index));
  });
  Const::SendLog("m_mini_rank_reward",
                 {{"event_type", paidGroup}, {"idx", season->MyLastRank}, {"name", event::NameParam()}}, true, false);
}

// A delayed start waits kMusicDelay seconds of real time before the theme's music begins; without
// the delay it begins straight away.
Task<> OneTimeEventPopup::PlayBgm(bool withDelay) {
  if (withDelay) co_await Delay(kMusicDelay, TimeBase::Real);
  SoundManager::Instance().PlayBgm(theme.Music(), 0.35f, true);
}

}  // namespace velkaro
