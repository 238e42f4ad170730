#include "MultiCallback.h"

#include <Log.h>

MultiCallback::MultiCallback(std::function<void()> callback, std::optional<std::string> logId)
    : data_(std::make_shared<Data>()) {
    data_->callback = std::move(callback);
    data_->logId = std::move(logId);
}

std::function<void()> MultiCallback::add(const std::string& id) {
    std::string fullId = std::to_string(data_->length) + ":" + id;
    data_->length++;
    data_->numRemaining++;
    // The stored copy holds the tracker weakly, or the tracker would own itself.
    std::weak_ptr<Data> weak = data_;
    data_->unfired[fullId] = [weak, fullId] {
        if (auto data = weak.lock()) {
            fire(data, fullId);
        }
    };
    std::shared_ptr<Data> strong = data_;
    return [strong, fullId] { fire(strong, fullId); };
}

void MultiCallback::fire(const std::shared_ptr<Data>& data, std::string id) {
    auto it = data->unfired.find(id);
    if (it == data->unfired.end()) {
        if (data->logId) {
            TRACE(*data->logId + ": already fired " + id);
        }
        return;
    }
    // Keep the entry's closure alive until this call is over: erasing it may destroy the
    // function we are running inside when the caller invoked the stored copy.
    auto keep = std::move(it->second);
    data->unfired.erase(it);
    data->fired.push_back(id);
    data->numRemaining--;
    if (data->logId) {
        TRACE(*data->logId + ": fired " + id + ", " + std::to_string(data->numRemaining) +
              " remaining");
    }
    if (data->numRemaining == 0) {
        if (data->logId) {
            TRACE(*data->logId + ": all callbacks fired");
        }
        if (data->callback) {
            auto finalCallback = data->callback;
            finalCallback();
        }
    }
}
