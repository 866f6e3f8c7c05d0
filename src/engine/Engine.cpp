/*
 * Builds the engine's systems, drives them through one frame per Tick and takes them down again.
 * The order of the stages in Tick decides what each one sees of the others' work.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneGraph.h"
#include "engine/task/Scheduler.h"
#include "engine/task/WorkerThread.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Interface.h"

namespace velkaro {

// Members are built from top to bottom and destroyed in reverse, so one may rely on those above
// it, as interface does on input.
struct Engine::Systems {
  // First, so that it is joined last, once no task is left to await it.
  WorkerThread worker;
  Time time;
  Screen screen;
  Audio audio;
  Scheduler scheduler;
  TweenPlayer tweens;
  PhysicsWorld physics;
  Input input;
  Interface interface{input};
  SceneGraph scenes;
};

Engine::Engine() : systems(std::make_unique<Systems>()) {}

// Runs while the systems and the engine's own registration still exist, so whatever the clearing
// calls can still reach them.
Engine::~Engine() { systems->scenes.Clear(); }

void Engine::Tick(float seconds) {
  Systems& all = *systems;
  all.time.BeginFrame(seconds);
  all.audio.Update(seconds);
  all.scenes.RunStarts();

  // With nothing carried over, a frame of 0.05 s at scale 1 runs two steps of 0.02 and leaves
  // about 0.01 for later. The call that returns false also clears inFixedStep, so below the loop
  // Time::Delta() is the frame's length again.
  while (all.time.NextFixedStep()) {
    all.scenes.RunFixedUpdates();
    all.tweens.Advance();
    all.physics.Step();
    all.scheduler.Run(Wait::Phase::FixedStep);
    all.scenes.RunStarts();
  }

  all.input.Dispatch();
  all.scenes.RunStarts();
  all.scenes.RunUpdates();
  all.scheduler.Run(Wait::Phase::Update);
  all.tweens.Advance();
  all.scenes.RunAnimations();
  all.scenes.RunLateUpdates();
  all.scheduler.Run(Wait::Phase::EndOfFrame);

  all.scheduler.Sweep();
  all.scenes.EndFrame();
  all.scenes.RunStarts();
  all.scenes.RunFinalUpdates();
  all.interface.LayOut();
}

void Engine::SetPaused(bool paused) {
  if (paused) systems->input.Cancel();
  systems->audio.SetSuspended(paused);
  systems->scenes.NotifyPause(paused);
}

void Engine::NotifyQuit() { systems->scenes.NotifyQuit(); }

Engine::Counts Engine::Count() const {
  // Filled by position, so the order must match the fields of Counts.
  return {systems->scenes.NodeCount(), systems->scheduler.TaskCount(), systems->tweens.TweenCount()};
}

}  // namespace velkaro
