#pragma once

namespace dw {

// What a view is made of, for headers that only name its parts.
class Button;
class Counter;
class FaceButton;
class Image;
class Label;
class Node;
class Popup;
class ScrollView;
class Tween;

}  // namespace dw
