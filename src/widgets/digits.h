#pragma once

#include <array>

#include "platform/image.h"

namespace dw {

// A combo count in golden picture digits, centred. Anything above 999 reads 999.
class Digits : public Node {
 public:
  explicit Digits(Node& parent);

  void SetNumber(int value);
  int Number() const { return number; }

 private:
  std::array<Image*, 3> images;
  int number = 0;
};

}  // namespace dw
