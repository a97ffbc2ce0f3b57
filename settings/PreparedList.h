#pragma once
#include "engine/words/WordSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qv {

// The word list as the searches read it: the snapshot last published, and
// the build of the next one. Owned and asked by one thread (the window's);
// builds run on threads of their own and are published on the owner's
// thread, which then tells every listener, so a window learns of a new list
// from here and never polls.
//
// Without a way to post (a program without a window) nothing is built in the
// background: Get builds on the asking thread.
class PreparedList {
public:
    // Runs a function on the owner's thread, later; callable from any thread
    // until this object's destructor has waited for its builds.
    using Post = std::function<void(std::function<void()>)>;
    // Told on the owner's thread after each publication, with its revision,
    // and when a build failed (the revision unchanged; see TakeError).
    using Listener = std::function<void(uint64_t revision)>;
    // A listener is told while its handle lives; dropping it is enough.
    using Subscription = std::shared_ptr<const Listener>;

    PreparedList();
    // Stops the builds under way and waits for their threads.
    ~PreparedList();
    PreparedList(const PreparedList&) = delete;
    PreparedList& operator=(const PreparedList&) = delete;

    void SetPost(Post post) { post_ = std::move(post); }
    bool Background() const { return static_cast<bool>(post_); }

    // The list was edited by one line: `before` is its text before.
    struct Edit {
        std::shared_ptr<const std::string> before;
        WordSnapshot::LineEdit line;
    };
    // The inputs changed: in the background, the build for them starts
    // (replacing one under way, which stops). Parts: what to make. An edit
    // of the published snapshot's list makes the next one from it.
    void Change(const SnapshotSource& source, SnapshotParts parts, const Edit* edit = nullptr);
    // The published snapshot is of these inputs and holds these parts.
    bool Ready(const SnapshotSource& source, SnapshotParts need) const;
    // The last snapshot published; of older inputs while a build is under way.
    const std::shared_ptr<const WordSnapshot>& Current() const { return current_; }
    // A snapshot of the inputs with `need`, built here and published when
    // the published one is not it (a build under way for them is waited for
    // rather than repeated).
    std::shared_ptr<const WordSnapshot> Get(const SnapshotSource& source, SnapshotParts need,
                                            const Progress& progress = {});

    // A build is under way.
    bool Preparing() const { return static_cast<bool>(job_); }
    // How far it has come, in thousandths.
    std::size_t Thousandths() const;
    // Publishes what a background build has finished (the posted call does
    // it too; a wait that cannot turn to it asks here).
    void Poll();
    // The message of the last background build that failed, once; "" none.
    std::string TakeError();

    uint64_t Revision() const { return revision_; }
    Subscription Subscribe(Listener listener);

private:
    struct Job;
    void Start(const SnapshotSource& source, SnapshotParts parts);
    // The edit when it follows the published snapshot.
    std::optional<WordSnapshot::LineEdit> EditOfCurrent(const SnapshotSource& source) const;
    void Publish(std::shared_ptr<const WordSnapshot> snapshot);
    void Tell();
    void JoinFinished();

    Post post_;
    std::shared_ptr<const WordSnapshot> current_;
    uint64_t revision_ = 0;
    std::shared_ptr<Job> job_;
    std::optional<Edit> edit_; // the last change, when it was an edit
    std::string error_;
    struct Worker {
        std::shared_ptr<Job> job;
        std::thread thread;
    };
    std::vector<Worker> workers_;
    std::vector<std::weak_ptr<const Listener>> listeners_;
    // Posted calls reach this object only while it lives.
    std::shared_ptr<PreparedList*> alive_;
};

} // namespace qv
