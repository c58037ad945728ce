#pragma once

#include "platform/store.h"

namespace dw {

// A storage that lasts as long as the object. Hand it to a second game to play a restart.
class MemoryStorage : public Storage {
 public:
  StoredValues Load() override { return values; }
  bool Write(const StoreChanges& changes) override {
    if (isFailing) return false;
    for (const auto& [key, value] : changes) {
      if (value) {
        values[key] = *value;
      } else {
        values.erase(key);
      }
    }
    return true;
  }

  StoredValues values;
  bool isFailing = false;
};

}  // namespace dw
