#pragma once

namespace dw {

class Node;

// Each of these builds one effect under an empty node. It plays whenever that node is shown.
namespace EffectLooks {

void SmallBlast(Node& effect);
void CrossBlast(Node& effect);
void LargeBlast(Node& effect);
void WholeBlast(Node& effect);
void BombFlash(Node& effect);
void RockHit(Node& effect);
void SeedHit(Node& effect);
void BossHit(Node& effect);
void BossBombHit(Node& effect);

}  // namespace EffectLooks
}  // namespace dw
