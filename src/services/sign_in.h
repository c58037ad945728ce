#pragma once

namespace dw {

class Node;

// The menus' buttons for the games service.
class SignIn {
 public:
  explicit SignIn(Node& owner) : owner(owner) {}

  // Listens for sign-ins, and starts none.
  void LoginEventConnect();
  // Signs in or out.
  void OnClickedLoginButton();
  void OnClickShowLeaderBoardButton();
  void OnClickShowAchievementsButton();

 private:
  void Listen();
  void LoginSuccess(bool isSuccess);
  void PlayLoginSuccess();

  Node& owner;
};

}  // namespace dw
