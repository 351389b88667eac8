/*
 * Points the registry setting at a folder named after the process and the running test, so that
 * processes running at once do not share a store.
 */
#pragma once

#include "platform/win/registry.h"
#include "platform/win/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

// A registry of its own for one test, in a temporary folder removed afterwards.
class TempRegistry {
public:
    // Needs a running test, as its name goes into the path. folder_ must stay declared before
    // setting_, which is initialised from it.
    TempRegistry()
        : folder_(std::filesystem::temp_directory_path()
                  / ("zq-registry-" + std::to_string(::getpid()) + "-"
                     + testing::UnitTest::GetInstance()->current_test_info()->name())),
          setting_(std::string(zq::kRegistrySetting), folder_.string())
    {
        // Clears what an earlier run with the same process number may have left; the folder is not
        // created here.
        std::filesystem::remove_all(folder_);
    }
    ~TempRegistry() { std::filesystem::remove_all(folder_); }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    zq::ScopedSetting setting_;
};
