#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dw {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
// An empty value deletes its key.
using StoreChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

// The name of a setting, with the value that it has until it is first written.
template <class T>
struct StoreKey {
  std::string_view name;
  T fallback;
};
using IntKey = StoreKey<int>;
using FloatKey = StoreKey<float>;
using TextKey = StoreKey<std::string_view>;

// Where the settings store is kept between runs.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual StoredValues Load() = 0;
  // Keeps all of the changes or, returning false, none of them.
  virtual bool Write(const StoreChanges& changes) = 0;
};

// The settings store. Reads come from memory. All that is saved in one frame is written as one
// transaction before that frame is shown, so a purchase is kept whole or not at all.
class Store {
 public:
  explicit Store(Storage& storage);

  // A key that is missing, or holds another kind of value, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);

  int GetInt(IntKey key) const { return GetInt(key.name, key.fallback); }
  float GetFloat(FloatKey key) const { return GetFloat(key.name, key.fallback); }
  std::string GetString(TextKey key) const { return GetString(key.name, key.fallback); }
  void SetInt(IntKey key, int value) { SetInt(key.name, value); }
  void SetFloat(FloatKey key, float value) { SetFloat(key.name, value); }
  void SetString(TextKey key, std::string_view value) { SetString(key.name, value); }

  // Asks for the waiting writes to be kept at the end of this frame.
  void Save() { isSaveAsked = true; }
  // Carries out a save that was asked for. What could not be written waits for the next save.
  void Commit();

 private:
  void Set(std::string_view key, StoredValue value);

  Storage& storage;
  StoredValues values;
  StoreChanges waiting;
  bool isSaveAsked = false;
};

}  // namespace dw
