#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace lumora {

// What became of one remote command: carried out, refused with the reason
// the operator reads on the command's row, or still going on.
struct CommandOutcome {
  // Hands over the outcome of a command that went on after its call returned.
  using Settle = std::function<void(const CommandOutcome&)>;

  std::optional<QString> refusal{};
  // Runs once the row has been marked: a restart that ends this process must
  // not take the command's report with it.
  std::function<void()> afterReport{};
  // The command ends later (it waits for the booth or for an answer) and its
  // final outcome comes through the Settle it was given.
  bool settlesLater = false;
  // Why it waits, for the row to say meanwhile; none leaves the row as it is.
  std::optional<QString> waiting{};

  bool accepted() const { return !refusal; }
};

}  // namespace lumora
