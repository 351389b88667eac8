/*
 * Passes diagnostic lines to one replaceable sink, with standard error as the fallback.
 */
#include "platform/win/diagnostics.h"

#include <cstdio>

#include "platform/win/codepage.h"

namespace zq {
namespace {

DiagnosticSink& Sink()
{
    // Local to the function, so it is constructed on first use, even by another file's static
    // initialiser.
    static DiagnosticSink sink;
    return sink;
}

}  // namespace

void Diagnose(const std::string& line)
{
    if (Sink()) {
        Sink()(line);
        return;
    }
    std::string shown = ToUtf8(line) + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}

DiagnosticSink SetDiagnosticSink(DiagnosticSink sink)
{
    DiagnosticSink former = std::move(Sink());
    Sink() = std::move(sink);
    return former;
}

}  // namespace zq
