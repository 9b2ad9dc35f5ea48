// persistence/DataPersistenceManager.h — the save manager: loads the save at start-up, hands it to
// every component with saved state, and saves on a repeating tick and on the save button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "persistence/FileDataHandler.h"
#include "persistence/GameDataJSON.h"
#include "persistence/IDataPersistence.h"

class DataPersistenceManager : public engine::Component {
    // Set only by the manager itself, at its creation.
    static inline DataPersistenceManager* registered = nullptr;

public:
    // The registered manager: the one created last.
    static inline DataPersistenceManager* const& instance = registered;
    // The save cycle: at 1 the next save writes the file, at 2 it verifies it and refreshes the
    // backup (then 0).
    static inline int saveIncrement = 0;

    // The save file's name in the data folder, a setting of the scene.
    explicit DataPersistenceManager(std::string fileName = "brindlemoor.json");
    // The registered manager leaves the register with its scene.
    ~DataPersistenceManager() override;

    // A manual save has been asked for and not yet carried out.
    bool clickSave = false;

    void LoadGame();
    void NewGame();
    // One save tick (the repeating call "SaveGame").
    void SaveGame();
    // The save button: writes at once.
    void SaveTheGameData();
    std::vector<IDataPersistence*> FindAllDataPersistenceObjects();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    std::string fileName;
    GameDataJSON gameDataJSON;
    std::vector<IDataPersistence*> dataPersistenceObjects;
    std::optional<FileDataHandler> dataHandler;
};
