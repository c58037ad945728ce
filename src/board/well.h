#pragma once

#include <optional>

#include "board/ball.h"
#include "board/board_effects.h"
#include "board/board_state.h"
#include "board/bombs.h"
#include "board/chain_resolver.h"
#include "board/cleanup.h"
#include "board/drops.h"
#include "board/hint.h"
#include "board/items.h"
#include "board/match_finder.h"
#include "board/ports.h"
#include "board/stroke.h"
#include "board/well_scene.h"
#include "data/object_pool.h"
#include "data/stage_info.h"
#include "spawning/fixtures.h"
#include "spawning/markers.h"
#include "spawning/obstacles.h"
#include "spawning/opening.h"
#include "spawning/spawner.h"
#include "spawning/special_pieces.h"
#include "spawning/spreading.h"

namespace dw {

class Store;

// The well and all that happens in it. It owns the shared state and one component for each job;
// the components reach one another, and the managers above, through it.
class Well {
 public:
  // A full well, as many again that are still bursting, and the special pieces.
  static constexpr int ballPoolSize = 200;

  // Every sequence of the well runs on `owner`, so owner.StopSequences() stops them all. Its
  // objects are built under `parent`, a node at the origin of world space.
  Well(Node& owner, Node& parent, const WellPorts& ports, Random rand);
  Well(const Well&) = delete;
  Well& operator=(const Well&) = delete;

  // The well's share of the set-up of a mission step, for board.stageNum and board.missionStep.
  // Step 0 starts from an empty well; later steps keep the pieces.
  void Init(const StageInfo& stepRecord);
  // The owner calls this once per physics step. It reads the touch while the stage is playable.
  void FixedUpdate();

  SequenceId Start(Sequence sequence) { return owner.Start(std::move(sequence)); }
  void Stop(SequenceId id) { owner.StopSequence(id); }
  // The record of the current mission step.
  const StageInfo& stage() const { return record; }

  // Where the finger is, in world units, if it is down.
  std::optional<Vec2> TouchPoint() const;
  // The live piece whose touch collider holds the point; of several, the nearest.
  Ball* BallAt(Vec2 point) const;
  // The pieces, dead ones too, whose bodies overlap the circle.
  BallList BallsNear(Vec2 centre, float radius = DataMaster::connectDistance) const;

  // Removes a killed piece, with a new ball in its stead unless the stage forbids that.
  void RemoveBall(Ball& ball);
  void HideAllGlowBall();
  // Throws the pile into the air.
  void Shake();

  GoalPort& goals;
  FlowPort& flow;
  ProfilePort& profile;
  ScreenPort& screen;
  LessonPort& lessons;
  Store& store;

  BoardState board;
  Node& objectsParent;
  WellScene scene;
  ObjectPool<Ball>& ballPool;
  BoardEffects effects;

  Stroke stroke{*this};
  MatchFinder matches{*this};
  ChainResolver chain{*this};
  Bombs bombs{*this};
  Items items{*this};
  Hint hint{*this};
  Drops drops{*this};
  Cleanup cleanup{*this};

  Markers markers{objectsParent};
  Spawner spawner{*this};
  SpecialPieces specials{*this};
  Fixtures fixtures{*this};
  Obstacles obstacles{*this};
  Spreading spreading{*this};
  Opening opening{*this};

 private:
  Node& owner;
  StageInfo record;
};

}  // namespace dw
