#pragma once
// Failures a test asks the host to make: refusing a suite (by name, or by name and version),
// and making the Nth call of a named operation, or every call of it, fail with a given error
// while doing nothing. Every function a plug-in can call counts its calls here.

#include <optional>
#include <string>
#include <vector>

#include "platform/aegp_types.h"

namespace strata::standin {

class FaultInjection {
  public:
    // Refuses the suite in every version, or in one version.
    void refuseSuite(const std::string& name);
    void refuseSuite(const std::string& name, int32_t version);
    bool refusesSuite(const std::string& name, int32_t version) const;

    // The nth call (counting from 1, from now on) of the operation returns the error.
    void failCall(const std::string& operation, int nth, A_Err error);
    // Every call of the operation, from now on, returns the error.
    void failEveryCall(const std::string& operation, A_Err error);
    // The nth call (counting from 1, from now on) of any operation returns the error.
    void failCallNumber(int nth, A_Err error);
    // The nth call (counting from 1, from now on) of any operation and every later one return
    // the error.
    void failFromCallNumber(int nth, A_Err error);
    // Counts a call of the operation; the error it must return, if any.
    std::optional<A_Err> onCall(const std::string& operation);

    void clear();

  private:
    struct RefusedSuite {
        std::string name;
        std::optional<int32_t> version;
    };
    struct FailingCall {
        std::string operation;
        int nth = 0;  // 0: every call
        A_Err error = A_Err_NONE;
        int seen = 0;
        bool onward = false;  // every call from the nth on fails
    };

    std::vector<RefusedSuite> refusedSuites_;
    std::vector<FailingCall> failingCalls_;
    std::optional<FailingCall> failingNumber_;  // operation unused
};

}  // namespace strata::standin
