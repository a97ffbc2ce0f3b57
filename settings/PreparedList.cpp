#include "settings/PreparedList.h"

#include "base/Error.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <utility>

namespace qv {

struct PreparedList::Job {
    SnapshotSource source;
    SnapshotParts parts;
    std::shared_ptr<const WordSnapshot> reuse;
    std::optional<WordSnapshot::LineEdit> edit; // of reuse's list
    StopFlag stop{false};
    std::atomic<std::size_t> thousandths{0};
    std::atomic<bool> finished{false};
    std::atomic<bool> kept{false}; // and its result offered to the store
    std::mutex m; // guards what the worker hands over
    std::shared_ptr<const WordSnapshot> early, result;
    std::string error;
    // The owner's thread only.
    bool earlyTaken = false;

    void Run()
    {
        try {
            const Progress progress = [this](std::size_t done, std::size_t total) {
                thousandths = total == 0 ? 1000 : done * 1000 / total;
            };
            const WordSnapshot::Early wordsReady = [this](std::shared_ptr<const WordSnapshot> words) {
                std::lock_guard<std::mutex> lock(m);
                early = std::move(words);
            };
            std::shared_ptr<const WordSnapshot> built;
            if (edit)
                built = WordSnapshot::Edited(*reuse, source.text, *edit, parts, progress, &stop, wordsReady);
            if (!built)
                built = WordSnapshot::Build(source, parts, reuse.get(), progress, &stop, wordsReady);
            std::lock_guard<std::mutex> lock(m);
            result = std::move(built);
        } catch (const Stopped&) {
        } catch (const std::bad_alloc&) {
            std::lock_guard<std::mutex> lock(m);
            error = "Not enough memory to prepare the word list";
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> lock(m);
            error = e.what();
        } catch (...) {
            std::lock_guard<std::mutex> lock(m);
            error = "unknown error";
        }
        reuse.reset();
        finished = true;
    }
};

namespace {

bool SameInputs(const WordSnapshot& s, const SnapshotSource& source)
{
    // A null text stands for the empty list; the snapshot keeps what it was
    // made of, which also keeps those objects' addresses taken.
    return (source.text ? s.Text() == source.text : s.Text()->empty()) && s.TilesPtr() == source.set &&
           s.LetterValues() == source.letterValues && s.ProperNouns() == source.properNouns;
}

} // namespace

PreparedList::PreparedList() : current_(WordSnapshot::Empty()), alive_(std::make_shared<PreparedList*>(this)) {}

PreparedList::~PreparedList()
{
    alive_.reset();
    for (Worker& w : workers_)
        w.job->stop = true;
    for (Worker& w : workers_)
        if (w.thread.joinable())
            w.thread.join();
}

bool PreparedList::Ready(const SnapshotSource& source, SnapshotParts need) const
{
    return SameInputs(*current_, source) && current_->Has(need);
}

std::optional<WordSnapshot::LineEdit> PreparedList::EditOfCurrent(const SnapshotSource& source) const
{
    if (!edit_ || edit_->before != current_->Text() || source.set != current_->TilesPtr() ||
        source.letterValues != current_->LetterValues() || source.properNouns != current_->ProperNouns())
        return std::nullopt;
    return edit_->line;
}

void PreparedList::Change(const SnapshotSource& source, SnapshotParts parts, const Edit* edit)
{
    edit_.reset();
    if (edit)
        edit_ = *edit;
    if (Ready(source, parts)) {
        if (job_)
            job_->stop = true;
        job_.reset();
        return;
    }
    if (Background())
        Start(source, parts);
}

void PreparedList::Start(const SnapshotSource& source, SnapshotParts parts)
{
    if (job_)
        job_->stop = true;
    JoinFinished();
    auto job = std::make_shared<Job>();
    job->source = source;
    job->parts = parts;
    job->reuse = current_;
    job->edit = EditOfCurrent(source);
    std::weak_ptr<PreparedList*> alive = alive_;
    const Post post = post_;
    try {
        std::thread thread([job, post, alive] {
            job->Run();
            // The owner publishes when it gets to it; gone owners hear nothing.
            post([alive] {
                if (const std::shared_ptr<PreparedList*> self = alive.lock())
                    (*self)->Poll();
            });
            // Written to the store while the owner already uses it, so that
            // the next start (or the next run) maps it.
            std::shared_ptr<const WordSnapshot> built;
            {
                std::lock_guard<std::mutex> lock(job->m);
                built = job->result;
            }
            if (built && !job->stop)
                built->Keep(&job->stop);
            job->kept = true;
        });
        workers_.push_back({job, std::move(thread)});
        job_ = std::move(job);
    } catch (const std::system_error&) {
        // No thread: a search builds what it needs when it asks.
        job_.reset();
    }
}

void PreparedList::JoinFinished()
{
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->job->kept) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t PreparedList::Thousandths() const { return job_ ? job_->thousandths.load() : 1000; }

void PreparedList::Poll()
{
    if (!job_)
        return;
    const std::shared_ptr<Job> job = job_;
    std::shared_ptr<const WordSnapshot> early, result;
    std::string error;
    {
        std::lock_guard<std::mutex> lock(job->m);
        if (!job->earlyTaken && job->early)
            early = job->early;
        result = job->result;
        error = job->error;
    }
    if (early) {
        job->earlyTaken = true;
        if (!result)
            Publish(std::move(early));
    }
    if (!job->finished)
        return;
    // A listener told below may start the next build.
    if (job_ == job)
        job_.reset();
    JoinFinished();
    if (result) {
        Publish(std::move(result));
    } else if (!error.empty()) {
        error_ = error;
        Tell();
    }
}

std::shared_ptr<const WordSnapshot> PreparedList::Get(const SnapshotSource& source, SnapshotParts need,
                                                      const Progress& progress)
{
    if (Ready(source, need))
        return current_;
    const WordSnapshot* reuse = current_.get();
    std::shared_ptr<const WordSnapshot> built;
    if (const std::optional<WordSnapshot::LineEdit> edit = EditOfCurrent(source))
        built = WordSnapshot::Edited(*reuse, source.text, *edit, need, progress);
    if (!built)
        built = WordSnapshot::Build(source, need, reuse, progress);
    Publish(built);
    return built;
}

std::string PreparedList::TakeError() { return std::exchange(error_, std::string()); }

void PreparedList::Publish(std::shared_ptr<const WordSnapshot> snapshot)
{
    current_ = std::move(snapshot);
    ++revision_;
    Tell();
}

void PreparedList::Tell()
{
    // A listener may subscribe or drop its handle meanwhile: tell the ones
    // there now, then forget the dropped ones.
    std::vector<std::shared_ptr<const Listener>> told;
    for (const std::weak_ptr<const Listener>& l : listeners_)
        if (std::shared_ptr<const Listener> live = l.lock())
            told.push_back(std::move(live));
    for (const std::shared_ptr<const Listener>& l : told)
        (*l)(revision_);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const std::weak_ptr<const Listener>& l) { return l.expired(); }),
                     listeners_.end());
}

PreparedList::Subscription PreparedList::Subscribe(Listener listener)
{
    auto handle = std::make_shared<const Listener>(std::move(listener));
    listeners_.push_back(handle);
    return handle;
}

} // namespace qv
