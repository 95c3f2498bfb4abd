// SPDX-License-Identifier: MIT
#pragma once
// A small catalogue of the game's messages, compiled with msgfmt into a
// folder of the test's own and put in effect as gettext finds one
// (LANGUAGE, a UTF-8 LC_MESSAGES, the domain bound to that folder) for the
// object's lifetime. Afterwards the game speaks its own English again.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "support/environment_variable.h"

namespace zw::test {

class CatalogueInEffect {
 public:
  // `language` is both the catalogue's folder and its header's "Language:"
  // field ("es", "pt_BR"); `messages` maps English to the translation.
  CatalogueInEffect(const std::filesystem::path& folder, const std::string& language,
                    const std::map<std::string, std::string>& messages = {});
  ~CatalogueInEffect();
  CatalogueInEffect(const CatalogueInEffect&) = delete;
  CatalogueInEffect& operator=(const CatalogueInEffect&) = delete;

  // msgfmt compiled the catalogue.
  bool compiled() const { return compiled_; }

 private:
  bool compiled_ = false;
  EnvironmentVariable language_;
  std::string old_messages_locale_;
  std::string old_binding_;
};

}  // namespace zw::test
