/*
 * Loads every setting once and answers reads from that copy. A change goes both into the copy,
 * where it is seen at once, and into `waiting`, which `Commit` hands to the storage if `Save` was
 * called.
 */
#include "platform/store.h"

#include <utility>

namespace dw {
namespace {

template <class T>
const T* Find(const StoredValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Store::Store(Storage& storage) : storage(storage), values(storage.Load()) {}

int Store::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(values, key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(values, key);
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(values, key);
  return value ? *value : std::string(fallback);
}

void Store::Set(std::string_view key, StoredValue value) {
  // A later change to the same key replaces the earlier one, so only the last is written.
  waiting.insert_or_assign(std::string(key), value);
  values.insert_or_assign(std::string(key), std::move(value));
}

void Store::DeleteKey(std::string_view key) {
  // A key that was not there needs no deletion written.
  if (values.erase(std::string(key)) > 0) waiting.insert_or_assign(std::string(key), std::nullopt);
}

void Store::Commit() {
  if (!std::exchange(isSaveAsked, false) || waiting.empty()) return;
  // After a failure the changes stay, and go out with newer ones once `Save` is called again.
  if (storage.Write(waiting)) waiting.clear();
}

}  // namespace dw
