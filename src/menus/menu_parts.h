#pragma once

namespace dw {

// What the views of the menus are made of.
class Button;
class FaceButton;
class Image;
class Label;
class Node;
class Popup;
class ScrollView;
class Tween;

class MenuManager;

}  // namespace dw
