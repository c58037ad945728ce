#pragma once

#include "platform/manager.h"
#include "services/analytics_type.h"

namespace dw {

class Analytics;

// Turns a kind of event into the names and the value under which it is logged.
class AnalyticsManager : public Manager<AnalyticsManager> {
 public:
  using AnalyticsType = dw::AnalyticsType;

  AnalyticsManager(Node& parent, Analytics& analytics) : Manager(parent), analytics(analytics) {}

  // For Collect_CompleteSet, `stageNum` is the index of the set.
  void SendAnalyticsEvent(AnalyticsType type, int stageNum = 0);

 private:
  Analytics& analytics;
};

}  // namespace dw
