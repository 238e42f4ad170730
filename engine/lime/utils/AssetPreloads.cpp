#include <lime/utils/AssetPreloads.h>

#include <Log.h>
#include <lime/utils/Assets.h>
#include <process/ProcessReset.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace lime::utils {

namespace {

enum class Kind { Image, Sound };

// One request. The worker writes the results and then `done` under the pool's lock; nobody
// reads them before.
struct Job {
    Kind kind = Kind::Image;
    std::string id;
    std::string file;       // resolved on the main thread
    std::string readError;  // the log line of a file that cannot be read
    bool started = false;
    bool done = false;
    std::shared_ptr<lime::graphics::Image> image;
    std::shared_ptr<lime::media::AudioBuffer> sound;
    std::string error;  // the log line to give when taken, "" when it decoded
};

// Reads and decodes a job's file. Touches nothing shared: safe on any thread.
void decode(Job& job) {
    std::ifstream in(job.file, std::ios::binary);
    if (!in) {
        job.error = job.readError;
        return;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    std::string why;
    if (job.kind == Kind::Image) {
        job.image = lime::graphics::Image::decode(bytes.data(), bytes.size(), &why);
        if (!job.image)
            job.error = "Assets: " + job.id + " is not an image: " + why;
    } else {
        job.sound = lime::media::AudioBuffer::decode(bytes.data(), bytes.size(), &why);
        if (!job.sound)
            job.error = "Assets: the sound asset " + job.id + " is not Ogg Vorbis (" + why + ")";
    }
}

struct Worker {
    std::thread thread;
    bool finished = false;  // under the pool's lock
};

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        for (auto& worker : workers_) {
            if (worker.thread.joinable())
                worker.thread.join();
        }
    }

    void request(Kind kind, const std::string& id) {
        const std::string key = keyOf(kind, id);
        {
            std::lock_guard lock(mutex_);
            if (jobs_.count(key))
                return;
        }
        const AssetType type = kind == Kind::Image ? AssetType::IMAGE : AssetType::SOUND;
        if (!Assets::exists(id, type))
            return;
        auto job = std::make_shared<Job>();
        job->kind = kind;
        job->id = id;
        job->file = Assets::getPath(id);
        job->readError = "Asset library " + Assets::splitId(id).first + ": cannot read " +
                         job->file + " for " + id;
        {
            std::lock_guard lock(mutex_);
            jobs_[key] = job;
            queue_.push_back(job);
            startWorkers();
        }
    }

    std::size_t pending() {
        std::lock_guard lock(mutex_);
        return std::size_t(std::count_if(jobs_.begin(), jobs_.end(),
                                         [](const auto& entry) { return !entry.second->done; }));
    }

    bool isPending(Kind kind, const std::string& id) {
        std::lock_guard lock(mutex_);
        auto at = jobs_.find(keyOf(kind, id));
        return at != jobs_.end() && !at->second->done;
    }

    // The finished job of `id`, out of the store; null when it was never asked for. One still
    // queued is decoded here at once rather than waiting its turn.
    std::shared_ptr<Job> take(Kind kind, const std::string& id) {
        std::unique_lock lock(mutex_);
        auto at = jobs_.find(keyOf(kind, id));
        if (at == jobs_.end())
            return nullptr;
        std::shared_ptr<Job> job = at->second;
        jobs_.erase(at);
        if (!job->started) {
            queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
            lock.unlock();
            decode(*job);
            job->done = true;
            return job;
        }
        finished_.wait(lock, [&] { return job->done; });
        return job;
    }

    void clear() {
        std::unique_lock lock(mutex_);
        queue_.clear();
        finished_.wait(lock, [&] { return running_ == 0; });
        jobs_.clear();
    }

private:
    static std::string keyOf(Kind kind, const std::string& id) {
        return (kind == Kind::Image ? "image:" : "sound:") + id;
    }

    // Up to two workers, while there is work: decoding must not starve the frame loop of a
    // shared machine, and no thread is left waiting when there is nothing to decode (nor at
    // exit). Lock held.
    void startWorkers() {
        for (auto at = workers_.begin(); at != workers_.end();) {
            if (!at->finished) {
                ++at;
                continue;
            }
            at->thread.join();  // it has let go of the lock for good
            at = workers_.erase(at);
        }
        while (active_ < 2 && std::size_t(active_) < queue_.size()) {
            ++active_;
            auto worker = workers_.emplace(workers_.end());
            worker->thread = std::thread([this, worker] { work(*worker); });
        }
    }

    void work(Worker& self) {
        std::unique_lock lock(mutex_);
        while (!stopping_ && !queue_.empty()) {
            std::shared_ptr<Job> job = queue_.front();
            queue_.pop_front();
            job->started = true;
            ++running_;
            lock.unlock();
            decode(*job);
            lock.lock();
            job->done = true;
            --running_;
            finished_.notify_all();
        }
        --active_;
        self.finished = true;
    }

    std::mutex mutex_;
    std::condition_variable finished_;  // a job is done
    std::deque<std::shared_ptr<Job>> queue_;
    std::map<std::string, std::shared_ptr<Job>> jobs_;  // every request not taken yet
    std::list<Worker> workers_;
    int active_ = 0;   // workers started and not finished
    int running_ = 0;  // jobs being decoded
    bool stopping_ = false;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

// Gives a taken job's failure its log line, on the main thread.
void logFailure(const Job& job) {
    if (!job.error.empty())
        TRACE(job.error);
}

}  // namespace

void AssetPreloads::requestImage(const std::string& id) {
    pool().request(Kind::Image, id);
}

void AssetPreloads::requestSound(const std::string& id) {
    pool().request(Kind::Sound, id);
}

std::size_t AssetPreloads::pending() {
    return pool().pending();
}

bool AssetPreloads::isPending(const std::string& id) {
    return pool().isPending(Kind::Image, id) || pool().isPending(Kind::Sound, id);
}

std::optional<std::shared_ptr<lime::graphics::Image>> AssetPreloads::takeImage(
    const std::string& id) {
    auto job = pool().take(Kind::Image, id);
    if (!job)
        return std::nullopt;
    logFailure(*job);
    return job->image;
}

std::optional<std::shared_ptr<lime::media::AudioBuffer>> AssetPreloads::takeSound(
    const std::string& id) {
    auto job = pool().take(Kind::Sound, id);
    if (!job)
        return std::nullopt;
    logFailure(*job);
    return job->sound;
}

void AssetPreloads::clear() {
    pool().clear();
}

BVP_ENGINE_RESET(AssetPreloads, [] { AssetPreloads::clear(); });

}  // namespace lime::utils
