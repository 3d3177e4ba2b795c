#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace lumora {

// What became of one remote command: carried out, or refused with the reason
// the operator reads on the command's row.
struct CommandOutcome {
  std::optional<QString> refusal;
  // Runs once the row has been marked: a restart that ends this process must
  // not take the command's report with it.
  std::function<void()> afterReport;

  bool accepted() const { return !refusal; }
};

}  // namespace lumora
