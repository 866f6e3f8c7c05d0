/*
 * Sets up what hangs at a centre machine's top, the nodes being made at construction and the
 * balloon added at the start of an Event_B run, and supplies the throb of its picture.
 */
#include "game/run/board/BoardMachine.h"

#include "game/run/GameManager.h"
#include "game/run/RunParts.h"

namespace velkaro {
namespace {

void BuildBalloon(Node& root) {
  Node& balloon = AddPart(root, "Run/Machine_Balloon", order::kGear);
  AddLoop(balloon, 3).Rotate(balloon, {{0, -6}, {1.5f, 6}, {3, -6}});
}

const Template kBalloon{"MachineBalloon", BuildBalloon};

}  // namespace

BoardMachine::BoardMachine(float height)
    : robotFactoryContainer(node.AddChild("RobotFactoryContainer", {0, height})),
      balloonContianerForEventB(node.AddChild("BalloonContainer", {0, height})) {}

void BoardMachine::Start() {
  if (RunMode() == E_GameMode::Event_B) Instantiate("MachineBalloon", *balloonContianerForEventB);
}

void AddEngineHum(Node& body) {
  // The squash ends as it begins, so the loop does not jerk.
  AddLoop(body, 0.5f).Squash(body, {{0, {1, 1}}, {0.25f, {1.015f, 0.975f}}, {0.5f, {1, 1}}});
}

}  // namespace velkaro
