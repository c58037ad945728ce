#pragma once

#include "data/config.h"
#include "platform/sequence.h"

namespace dw {

class Node;
class Sharing;
class SocialNetwork;
struct Services;

// The ways out of the game: sharing it, the store, the makers' mail and the social network.
class Links {
 public:
  // Wakes the social network. The sequences run on `owner`.
  Links(Node& owner, const Services& services, const Config& config);

  void OnClickedSharedButton();
  void OnClickedMailButton() { OnClickedSendMail(); }
  void OnClickedSendMail();
  void OnClickedMoreGameButton() { OpenMakerStorePage(); }
  void OnClickedLikeButton() { OpenMakerStorePage(); }
  void OnClickedUpdateGameButton() { OpenMakerStorePage(); }
  void OpenMakerStorePage();

  void OnClickedShowMovieShareButton();
  void OnClickedMovieShareButton();

 private:
  void InitCallback();
  Sequence ShareAndroidText();
  Sequence PlayMovieShareButton();

  Node& owner;
  Sharing& sharing;
  SocialNetwork& social;
  const Config::Links links;
};

}  // namespace dw
