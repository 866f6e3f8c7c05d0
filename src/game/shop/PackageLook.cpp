/*
 * Turns the table of looks into templates and finds a package's texts by its index.
 */
#include "game/shop/PackageLook.h"

#include "game/model/tables/StoreData.h"
#include "platform/Platform.h"

namespace velkaro {

std::vector<Template> PackageTemplates(const std::string& prefix, void (*build)(Node&, const PackageLook&)) {
  std::vector<Template> templates;
  for (const PackageLook& look : kPackageLooks) {
    // The look is held by reference, which works because kPackageLooks has static storage; build
    // runs later, when the template is used.
    templates.emplace_back(prefix + look.name, [build, &look](Node& root) { build(root, look); });
  }
  return templates;
}

std::string PackageTerm(const StoreData& package, std::string_view part) {
  return fmt::format("Package/Package_{}_{}", package.index, part);
}

void ShowPackageBonus(const StoreData& package, Node& bonusObj, Label& bonusText) {
  const std::string term = PackageTerm(package, "Bonus");
  // The existence of the term decides: a package gets a badge by having a Bonus text, with no flag
  // in its row.
  const bool hasBonus = Platform::Get().GetLocalization().Has(term);
  bonusObj.SetActive(hasBonus);
  if (hasBonus) bonusText.SetText(Term(term));
}

}  // namespace velkaro
