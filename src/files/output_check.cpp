/*
 * Records the identity of each input, then takes the outputs in order, holding each against the
 * inputs and the outputs before it; the first conflict ends the check.
 */
#include "files/output_check.h"

#include "files/file_identity.h"

namespace mx {

namespace {

struct Known {
  const NamedPath* named;
  FileIdentity identity;
};

}  // namespace

OutputCheck CheckOutputs(const std::vector<NamedPath>& outputs,
                         const std::vector<NamedPath>& inputs) {
  std::vector<Known> known;
  std::string reason;
  for (const NamedPath& in : inputs) {
    Known k{&in, {}};
    if (IdentifyFile(in.path, k.identity, reason)) known.push_back(k);
  }
  for (const NamedPath& out : outputs) {
    Known k{&out, {}};
    if (!IdentifyFile(out.path, k.identity, reason)) continue;
    // A target that does not exist yet passes here; inputs are not tested for their kind.
    if (k.identity.exists && !k.identity.regular)
      return {1, out.path + ": is " + KindOfNonRegular(k.identity.Path()) +
                     ", not a regular file; not written"};
    for (const Known& other : known) {
      if (SameFile(other.identity, k.identity))
        return {2, out.path + ": names the same file as " + other.named->path + " (" + out.option +
                       " and " + other.named->option + ")"};
    }
    // Added after its own comparison, so an output never matches itself, while a path given twice
    // is caught at its second use.
    known.push_back(k);
  }
  return {};
}

}  // namespace mx
