#pragma once
// Waits for several one-shot callbacks and runs a final callback once all of them have fired.
// A MultiCallback is a handle: copies share one tracker, and every callback handed out keeps
// the tracker alive, so a load that completes after its owner let go still counts safely.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MultiCallback {
public:
    explicit MultiCallback(std::function<void()> callback,
                           std::optional<std::string> logId = std::nullopt);

    // A new one-shot callback; its id is "<index>:<id>".
    std::function<void()> add(const std::string& id = "untitled");

    const std::function<void()>& callback() const { return data_->callback; }
    const std::optional<std::string>& logId() const { return data_->logId; }
    int length() const { return data_->length; }
    int numRemaining() const { return data_->numRemaining; }
    // The callbacks not yet fired, by id (they do not keep the tracker alive).
    const std::map<std::string, std::function<void()>>& unfired() const { return data_->unfired; }
    // Ids in the order they fired.
    const std::vector<std::string>& fired() const { return data_->fired; }

private:
    struct Data {
        std::function<void()> callback;
        std::optional<std::string> logId;
        int length = 0;
        int numRemaining = 0;
        std::map<std::string, std::function<void()>> unfired;
        std::vector<std::string> fired;
    };
    static void fire(const std::shared_ptr<Data>& data, std::string id);

    std::shared_ptr<Data> data_;
};
