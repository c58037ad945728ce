#pragma once

namespace dw {

// What the views of the profile and the services are made of.
class Button;
class Counter;
class FaceButton;
class Image;
class Label;
class Node;
class Popup;
class ScrollView;
class Tween;

class PlayerInfoManager;

}  // namespace dw
