/*
 * Checks window messages: sent ones reach the window before the call returns, and posted ones wait
 * in a queue until a loop takes and dispatches them. The queue outlives a single test, so tests
 * that count its messages empty it first.
 */
#include "platform/win/lasterror.h"
#include "platform/win/messages.h"

#include <gtest/gtest.h>

namespace {

void DrainQueue()
{
    MSG ignored;
    while (zq::TakePostedMessage(ignored)) {
    }
}

TEST(WindowMessages, SentMessagesArriveAtOnce)
{
    zq::RecordingWindow main;
    EXPECT_EQ(IsWindow(main.Handle()), TRUE);
    SendMessageA(main.Handle(), WM_USER + 201, 0, 42);
    ASSERT_EQ(main.Received().size(), 1u);
    // WM_USER is 1024, so 1024 + 201 = 1225.
    EXPECT_EQ(main.Received()[0].message, 1225u);
    EXPECT_EQ(main.Received()[0].lParam, 42);
}

TEST(WindowMessages, PostedMessagesWaitForTheLoop)
{
    DrainQueue();
    zq::RecordingWindow main;
    int wakeups = 0;
    // The hook runs once for each post. It refers to a local variable, so it has to be taken out
    // again before this test ends.
    zq::SetPostHook([&] { ++wakeups; });
    ASSERT_EQ(PostMessageA(main.Handle(), WM_USER + 201, 1, 0), TRUE);
    ASSERT_EQ(PostMessageA(main.Handle(), WM_USER + 202, 2, 0), TRUE);
    zq::SetPostHook({});
    EXPECT_EQ(wakeups, 2);
    EXPECT_TRUE(main.Received().empty());
    EXPECT_EQ(zq::PostedMessageCount(), 2u);

    MSG message;
    while (zq::TakePostedMessage(message))
        DispatchMessageA(&message);
    ASSERT_EQ(main.Received().size(), 2u);
    EXPECT_EQ(main.Received()[0].message, 1225u);
    EXPECT_EQ(main.Received()[1].message, 1226u);
    EXPECT_EQ(main.Received()[1].wParam, 2u);
}

TEST(WindowMessages, HandlesThatAreNoWindowAreRefused)
{
    DrainQueue();
    HWND gone = 0;
    {
        zq::RecordingWindow window;
        gone = window.Handle();
        // Posted while the window still exists, and left in the queue so that the destructor has
        // something to drop.
        PostMessageA(gone, WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(zq::PostedMessageCount(), 0u);  // dropped with its window
    EXPECT_EQ(IsWindow(gone), FALSE);
    SetLastError(0);
    EXPECT_EQ(PostMessageA(gone, WM_CLOSE, 0, 0), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_EQ(SendMessageA(gone, WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(PostMessageA(0, WM_QUIT, 0, 0), TRUE);  // a thread message
    // Takes out the WM_QUIT just posted, which belongs to no window and would otherwise wait for a
    // later test.
    DrainQueue();
}

}  // namespace
