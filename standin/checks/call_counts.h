#pragma once
// How many calls plug-ins make into the host, by entry (the hook, notification procedure or
// entry function the host called, or a host entry a test runs) and by function, and the time
// each entry took. Counts are the same on every machine; times are not, so they are kept apart.

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace strata::standin {

struct EntryCalls {
    std::string entry;      // e.g. "idle hook of Strata Depth"
    std::size_t runs = 0;   // times the host called it
    std::size_t calls = 0;  // calls it made into the host, entries nested in it not included
    std::chrono::nanoseconds time{0};  // spent in it, entries nested in it included
    // Calls by function; keyed by the name's address, as every name is a constant.
    std::unordered_map<const char*, std::size_t> functions;
};

class CallCounts {
  public:
    // An entry starts and ends; entries nest, and a call counts for the innermost one running.
    void enter(const std::string& entry);
    void leave() noexcept;
    // One call of the function (a constant name) by the entry running; outside every entry it
    // counts for the entry "outside any entry".
    void count(const char* function);

    // Every entry that ran or made a call, in the order each first did.
    const std::vector<EntryCalls>& entries() const { return entries_; }
    // The entry of that name; nullptr when it never ran nor made a call.
    const EntryCalls* find(const std::string& entry) const;
    // Calls made by the entry of that name (0 when it made none), of one function or of all.
    std::size_t callsOf(const std::string& entry) const;
    std::size_t callsOf(const std::string& entry, const std::string& function) const;
    // An entry's calls by function name, in name order.
    static std::map<std::string, std::size_t> byFunction(const EntryCalls& entry);
    void clear();

  private:
    struct Running {
        std::size_t index;
        std::chrono::steady_clock::time_point started;
    };
    std::size_t indexOf(const std::string& entry);

    std::vector<EntryCalls> entries_;
    std::unordered_map<std::string, std::size_t> indexByName_;
    std::vector<Running> running_;
};

// One entry counted while this lives; an entry that could not be started (out of memory) is
// not counted and not ended.
class CountedEntry {
  public:
    CountedEntry(CallCounts& counts, const std::string& entry) noexcept : counts_(counts) {
        try {
            counts_.enter(entry);
            entered_ = true;
        } catch (...) {
            // Out of memory: the entry runs uncounted.
        }
    }
    ~CountedEntry() {
        if (entered_) counts_.leave();
    }
    CountedEntry(const CountedEntry&) = delete;
    CountedEntry& operator=(const CountedEntry&) = delete;

  private:
    CallCounts& counts_;
    bool entered_ = false;
};

}  // namespace strata::standin
