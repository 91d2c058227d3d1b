// The shop list's build over a catalogue of 60 shop singles of six goods: choosing and grouping
// the products, then one category per good with one entry per product made from its template.
// It must stay under 10% of a 60 Hz frame, about 1.67 ms.

#include "economy/shop/Catalogue/PlatformShop.h"
#include "economy/shop/Catalogue/PlatformShopPresenter.h"
#include "host/scene/SceneHost.h"
#include "testing/ShopTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Norvale;
using Platform::Purchases::Domain::IAPProduct;
using Platform::Purchases::Domain::Item;
using Platform::Purchases::Domain::PurchasablePtr;

std::vector<PurchasablePtr> Catalogue() {
    const std::vector<std::string> goods{"coin", "right_answer", "fifty", "freeze", "shield", "x2"};
    const std::vector<std::string> sizes{"size_xs", "size_s", "size_m", "size_l", "size_xl"};
    std::vector<PurchasablePtr> products;
    for (int i = 0; i < 60; ++i) {
        auto product = std::make_shared<IAPProduct>();
        product->Id = "product_" + std::to_string(i);
        product->PriceLocalized = "0,99 €";
        product->Items = std::make_shared<const std::vector<Item>>(
            std::vector<Item>{{goods[i % goods.size()], 1000 - i * 7}});
        product->Tags = std::make_shared<const std::vector<std::string>>(
            std::vector<std::string>{"Shop", sizes[i % sizes.size()]});
        products.push_back(std::move(product));
    }
    return products;
}

void ShopListBuildOf60Products(benchmark::State& state) {
    Host::ScopedSceneHost host;
    std::vector<std::string> templates;
    for (const auto* good : {"coin", "right_answer", "fifty", "freeze", "shield", "x2"}) {
        templates.push_back(std::string(good) + "_default");
    }
    Features::Shop::Testing::RegisterEntryTemplates(host.World(), templates);
    System::ScopedInstall<const VantaTranslationClient::TranslatorProvider::State> keep{
        VantaTranslationClient::TranslatorProvider::Slot()};
    Engine::ScopedResourceStore texts{std::make_shared<VantaTranslationClient::MemoryResourceStore>(
        std::map<std::string, std::string, std::less<>>{
            {"Translator/config", R"({"filesPath": "Tables"})"},
            {"Tables/en", "shop_category_coin,Coins\n"}})};
    VantaTranslationClient::TranslatorProvider::InitTranslator("en");
    // The list reads the library's in-memory catalogue, empty here: the products are handed to
    // its presenter directly.
    Testing::PurchasesScope purchases;
    purchases.Service("https://127.0.0.1:9/pf");
    const auto products = Catalogue();
    for (auto _ : state) {
        state.PauseTiming();
        const auto shop = Features::Shop::Testing::MakeShopList(host.World());
        shop->InstantiateCategoriesWith("42");
        state.ResumeTiming();
        Features::Shop::Catalogue::PlatformShopPresenter(*shop).InitializeCategoriesAndPacks(
            products);
        state.PauseTiming();
        Scene::Destroy(*shop->GameObject());
        host.RunFrames(2, 0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(ShopListBuildOf60Products)->Unit(benchmark::kMicrosecond);

}  // namespace
