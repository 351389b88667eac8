#pragma once

// What a test plug-in is given as its host handle by the shell tests: where it records each call
// and where it takes its menu text from.
extern "C" {
struct ZQPluginRecorder {
    void* self;
    void (*record)(void* self, const char* line);
    // The menu text of the named plug-in; null for none.
    const char* (*menuText)(void* self, const char* plugin);
};
}
