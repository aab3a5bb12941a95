#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mewlark::test {

// While alive, the calling thread is held to files' permission bits as any other user is, also
// when the tests run as root (as CI does): it lowers the two capabilities that let root read past
// them from its effective set, and raises them again after. Lowering needs no privilege; an
// ordinary user has neither to begin with.
class HeldToFilePermissions {
  public:
    HeldToFilePermissions() {
        if (!get(saved_))
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        lowered_ = set(lowered);
    }
    ~HeldToFilePermissions() {
        if (lowered_)
            set(saved_);
    }
    HeldToFilePermissions(const HeldToFilePermissions&) = delete;
    HeldToFilePermissions& operator=(const HeldToFilePermissions&) = delete;

  private:
    static bool get(__user_cap_data_struct (&data)[2]) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool set(__user_cap_data_struct (&data)[2]) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

} // namespace mewlark::test
