/*
 * Gives up root's file overrides in two steps: first from the bounding set, then from the calling
 * thread's own sets. Any failed system call ends it with false, leaving earlier drops in place.
 */
#include "support/FilePermissions.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

bool EnforceFilePermissions()
{
    if (::geteuid() != 0)
    {
        return true;
    }
    const int overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    // Out of the bounding set, the programs started later never get them back.
    for (int capability : overrides)
    {
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0)
        {
            return false;
        }
    }
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    // Reading the current sets first lets the capset below keep every other capability.
    if (::syscall(SYS_capget, &header, data) != 0)
    {
        return false;
    }
    for (int capability : overrides)
    {
        // Each data element holds 32 capabilities: CAP_DAC_READ_SEARCH, number 2, is bit 2 of
        // element 0.
        const unsigned bit = 1u << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
        data[capability / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}
