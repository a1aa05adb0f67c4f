// SPDX-License-Identifier: GPL-3.0-or-later
// Two processes that find one damaged store at the same moment, and a
// filesystem that cannot rename without replacing.

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <map>
#include <string>

#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::Bytes;
using testing::ReadFileBytes;
using testing::StoreTest;
using testing::WriteFileBytes;

class DamagedStoreRace : public StoreTest {};

// The name a note on standard error says the damaged file is kept as, or ""
// when the process kept nothing.
std::string KeptName(const std::string& note) {
    const std::string marker = "kept as '";
    const size_t start = note.find(marker);
    if (start == std::string::npos) return {};
    const size_t end = note.find('\'', start + marker.size());
    return note.substr(start + marker.size(), end - start - marker.size());
}

// Makes renameat2 with RENAME_NOREPLACE fail with EINVAL, as on a filesystem
// that does not offer it; every other call goes through.
bool RefuseRenameWithoutReplacing() {
#if defined(__x86_64__)
    constexpr uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 0, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_NOREPLACE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A process that waits until the parent closes the gate, then opens the
// store, loads and saves once, with its standard error in noteFile. Exit 0
// when all of it worked; a process that hangs is ended by an alarm.
pid_t StartOpener(const std::filesystem::path& store, const std::filesystem::path& noteFile, const int gate[2],
                  bool refuseNoReplace) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    alarm(20);
    close(gate[1]);
    char byte;
    while (read(gate[0], &byte, 1) > 0) {
    }
    const int note = open(noteFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (note < 0 || dup2(note, STDERR_FILENO) < 0) _exit(3);
    if (refuseNoReplace && !RefuseRenameWithoutReplacing()) _exit(4);
    if (!OpenStore(store)) _exit(1);
    LoadState();
    _exit(SaveState() ? 0 : 2);
}

// Opens the store from `count` processes at once; the name each one reports
// for the file it kept ("" for none).
std::vector<std::string> OpenAtOnce(const std::filesystem::path& store, const std::filesystem::path& dir, int count,
                                    bool refuseNoReplace = false) {
    int gate[2];
    EXPECT_EQ(pipe(gate), 0);
    std::vector<pid_t> openers;
    openers.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        openers.push_back(StartOpener(store, dir / ("note" + std::to_string(i)), gate, refuseNoReplace));
    }
    close(gate[0]);
    close(gate[1]);
    std::vector<std::string> kept;
    for (int i = 0; i < count; ++i) {
        int status = 0;
        waitpid(openers[static_cast<size_t>(i)], &status, 0);
        const Bytes note = ReadFileBytes(dir / ("note" + std::to_string(i)));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "opener " << i << " status " << status << ": " << std::string(note.begin(), note.end());
        kept.push_back(KeptName(std::string(note.begin(), note.end())));
    }
    return kept;
}

Bytes RoundBytes(int round) {
    const std::string text = "round " + std::to_string(round) + " of a file that is not a store\n";
    return Bytes(text.begin(), text.end());
}

TEST_F(DamagedStoreRace, TwoProcessesKeepTheDamagedFileOnceAndNeverOverAnother) {
    std::map<std::string, Bytes> keptFiles;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The fresh store of the last round, closed, with no log beside it.
        std::filesystem::remove(StorePath().string() + "-wal");
        std::filesystem::remove(StorePath().string() + "-shm");
        WriteFileBytes(StorePath(), RoundBytes(round));
        int keepers = 0;
        for (const std::string& kept : OpenAtOnce(StorePath(), Dir(), 2)) {
            if (kept.empty()) continue;
            ++keepers;
            EXPECT_EQ(ReadFileBytes(kept), RoundBytes(round)) << "what " << kept << " holds";
            EXPECT_TRUE(keptFiles.emplace(kept, RoundBytes(round)).second) << kept << " reported twice";
        }
        EXPECT_EQ(keepers, 1) << "the second process finds the first one's fresh store";
    }
    for (const auto& [name, bytes] : keptFiles) EXPECT_EQ(ReadFileBytes(name), bytes) << name << " at the end";

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(OpenStore(StorePath()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "what is left in the store's place is a store";
}

TEST_F(DamagedStoreRace, WithoutAtomicRenameTheNameIsTakenByALink) {
    WriteFileBytes(StorePath().string() + ".damaged", RoundBytes(0));
    WriteFileBytes(StorePath(), RoundBytes(1));
    const std::vector<std::string> kept = OpenAtOnce(StorePath(), Dir(), 1, true);
    EXPECT_EQ(kept, std::vector<std::string>{StorePath().string() + ".damaged.2"});
    EXPECT_EQ(ReadFileBytes(StorePath().string() + ".damaged"), RoundBytes(0));
    EXPECT_EQ(ReadFileBytes(StorePath().string() + ".damaged.2"), RoundBytes(1));
}

}  // namespace
}  // namespace tallix
