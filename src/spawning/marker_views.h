#pragma once

#include "data/stage_info.h"
#include "platform/image.h"

namespace dw {

// Something that rides on a piece. It is free while it is hidden.
class Marker : public Node {
 public:
  explicit Marker(Node& home);

  void Ride(Node& piece);
  void Free();

 private:
  Node& home;
};

// A number of up to two digits on a plate.
class NumberMarker : public Marker {
 public:
  // Lengths are in world units, from the centre of the piece.
  struct Layout {
    const Sprite& plate;
    float y;
    float digitX;  // How far each of two digits stands from the middle.
  };

  NumberMarker(Node& home, Layout layout);

  void SetNumber(int number);
  void SetDigitColor(Color tint) { tens.color = ones.color = tint; }

 private:
  Layout layout;
  Image& plate;
  Image& tens;
  Image& ones;
};

// The colour locks that a reaper still holds.
class LockMarker : public Marker {
 public:
  explicit LockMarker(Node& home);

  Image& Lock(BallType color) const { return *locks[Index(color)]; }

 private:
  PerColor<Image*> locks;
};

}  // namespace dw
