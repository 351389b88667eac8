#pragma once

#include <functional>
#include <string>

namespace zq {

// What the platform tells the people who run it (a picture that cannot be decoded): one line in
// the code page's bytes, to standard error (as UTF-8) unless a sink is installed. It never holds
// what an operator typed or a record held.
void Diagnose(const std::string& line);

using DiagnosticSink = std::function<void(const std::string& line)>;
// Installs a sink (an empty one: standard error again) and returns the former one.
DiagnosticSink SetDiagnosticSink(DiagnosticSink sink);

}  // namespace zq
