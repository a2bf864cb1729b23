// Save store costs. Goals: setting an unchanged value (what the game clock and the vehicles do for
// several keys every frame) at most 50 ns; a flush of 100 dirty keys to a real file under 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/save/save_database.h"

namespace {
namespace fs = std::filesystem;

// A save file in a fresh temporary directory, holding about as many keys as a long game does.
class BenchSave {
public:
    BenchSave() {
        std::string tmpl = (fs::temp_directory_path() / "haulier-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) std::abort();
        dir_ = tmpl;
        db = engine::SaveDatabase::Open((dir_ / "save.db").string());
        if (db == nullptr) std::abort();
        for (int i = 0; i < 400; ++i) db->SetInt("Filler" + std::to_string(i), i);
        db->SetInt("SavedMinute", 45);
        db->SetFloat("SavedHour", 13.75f);
        db->SetString("CompanyName",
                      "Anatolia Long Haul Logistics and Storage");  // past the small-string buffer
        db->Flush();
    }
    ~BenchSave() {
        db.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::unique_ptr<engine::SaveDatabase> db;

private:
    fs::path dir_;
};

void BM_SaveSetUnchangedInt(benchmark::State& state) {
    BenchSave save;
    for (auto _ : state) save.db->SetInt("SavedMinute", 45);
    if (save.db->dirty()) state.SkipWithError("an unchanged set made the store dirty");
}
BENCHMARK(BM_SaveSetUnchangedInt);

void BM_SaveSetUnchangedFloat(benchmark::State& state) {
    BenchSave save;
    for (auto _ : state) save.db->SetFloat("SavedHour", 13.75f);
    if (save.db->dirty()) state.SkipWithError("an unchanged set made the store dirty");
}
BENCHMARK(BM_SaveSetUnchangedFloat);

void BM_SaveSetUnchangedString(benchmark::State& state) {
    BenchSave save;
    const std::string name = "Anatolia Long Haul Logistics and Storage";
    for (auto _ : state) save.db->SetString("CompanyName", name);
    if (save.db->dirty()) state.SkipWithError("an unchanged set made the store dirty");
}
BENCHMARK(BM_SaveSetUnchangedString);

// One flush: a transaction with 100 upserts (mixed kinds), committed to the WAL.
void BM_SaveFlush100DirtyKeys(benchmark::State& state) {
    BenchSave save;
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("Dirty" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < 100; ++i) {
            switch (i % 3) {
                case 0:
                    save.db->SetInt(keys[i], round * 100 + i);
                    break;
                case 1:
                    save.db->SetFloat(keys[i], static_cast<float>(round) + 0.5f);
                    break;
                default:
                    save.db->SetString(keys[i], "value " + std::to_string(round));
                    break;
            }
        }
        state.ResumeTiming();
        if (!save.db->Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_SaveFlush100DirtyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
