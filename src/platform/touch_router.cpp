/*
 * Finds the topmost control under a press and holds on to it until the finger lifts or the press
 * is cancelled, so moves go there wherever the finger is. A scroll view around the held control
 * may take the press over in `Move`. Focus is separate: it outlasts the press, and changes only
 * with the next one.
 */
#include "platform/touch_router.h"

#include "platform/scroll_view.h"
#include "platform/text_field.h"

namespace dw {
namespace {

constexpr float dragThreshold = 16;  // Canvas units after which a press in a list is a scroll.
constexpr float wheelNotch = 260;    // Canvas units.

ScrollView* ScrollViewAround(Node* node) {
  for (; node; node = node->Parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(node)) return view;
  }
  return nullptr;
}

}  // namespace

void TouchRouter::Search(Node& node, int order, Vec2 point, Hit& best) {
  if (!node.isActive) return;
  // A node's own order also applies to its descendants, unless they set theirs.
  order = node.sortOrder.value_or(order);
  auto* control = dynamic_cast<Control*>(&node);
  // Among equals the one visited last wins, so children beat their parent and later siblings beat
  // earlier ones.
  if (control && (!best.control || order >= best.order) && control->Contains(point)) {
    best = {control, order};
  }
  const std::optional<Rect> clip = node.ClipArea();
  // Cuts off the children only; the node itself was tested above.
  if (clip && !node.ToCanvas().Bounds(*clip).Contains(point)) return;
  for (const auto& child : node.children) Search(*child, order, point, best);
}

Control* TouchRouter::ControlAt(Vec2 point) const {
  Hit best;
  Search(canvas, 0, point, best);
  return best.control;
}

Control* TouchRouter::Held() const {
  return held && held->IsShown() ? static_cast<Control*>(held.Get()) : nullptr;
}

TextField* TouchRouter::Focused() const { return static_cast<TextField*>(focused.Get()); }

void TouchRouter::Press(Vec2 point) {
  // A press that never ended is called off before a new one starts.
  Cancel();
  Control* control = ControlAt(point);
  held = control;
  pressPoint = point;

  if (Focused()) Focused()->SetFocused(false);
  focused = dynamic_cast<TextField*>(control);
  if (Focused()) Focused()->SetFocused(true);

  // A finger on anything in a list stops its coasting.
  if (ScrollView* view = ScrollViewAround(control)) view->SetOffset(view->Offset());
  if (control) control->OnPress(point);
}

void TouchRouter::Move(Vec2 point) {
  Control* control = Held();
  if (!control) return;
  Control* view = ScrollViewAround(control);
  if (view && view != control && std::abs(point.y - pressPoint.y) > dragThreshold) {
    control->OnCancel();
    held = control = view;
    // Starting from the original press point, the view's first drag makes up the whole distance:
    // pressed at 600 and now at 620, it scrolls by 20.
    control->OnPress(pressPoint);
  }
  control->OnDrag(point);
}

void TouchRouter::Lift(Vec2 point) {
  // The last stretch may still turn the press into a scroll.
  Move(point);
  Control* control = Held();
  // What has come to lie over the control since the press, such as a popup, takes the click away.
  if (!control || (control->Contains(point) && ControlAt(point) != control)) return Cancel();
  // Let go first, so that a `Cancel` from within the handler does not reach this control.
  held = {};
  control->OnRelease(point);
}

void TouchRouter::Cancel() {
  if (Control* control = Held()) control->OnCancel();
  held = {};
}

void TouchRouter::Wheel(Vec2 point, float notches) const {
  // Positive notches scroll up, towards an offset of 0.
  if (ScrollView* view = ScrollViewAround(ControlAt(point))) view->Glide(-notches * wheelNotch);
}

void TouchRouter::Type(std::string_view characters) const {
  if (Focused() && Focused()->IsShown()) Focused()->Type(characters);
}

void TouchRouter::Backspace() const {
  if (Focused() && Focused()->IsShown()) Focused()->EraseLast();
}

}  // namespace dw
