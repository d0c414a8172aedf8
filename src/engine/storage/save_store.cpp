/*
 * Seals each text under a key made from the password, and opens it again. A text goes through
 * base64, the secret box and base64 once more before the journal takes it, and Load undoes the
 * same three steps in reverse. The constructor starts libsodium and makes the key, which the other
 * methods only read. Whatever touches a file first waits for the commits handed to the journal,
 * but content that is only staged is not seen by Load yet.
 */
#include "engine/storage/save_store.h"

#include <sodium.h>

#include <stdexcept>

#include "engine/storage/files.h"
#include "engine/storage/save_journal.h"

namespace engine {

namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES, kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kBase64);
    // The encoded length counts a closing zero, which the string must not keep: 3 bytes need 5
    // places and give 4 characters.
    text.pop_back();
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // Line breaks are skipped. With no end pointer given, any other stray character fails the
    // whole text rather than cutting it short.
    if (sodium_base642bin(Bytes(bytes), bytes.size(), text.data(), text.size(), "\r\n", &size, nullptr, kBase64) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

/// A random nonce, then the secret box.
std::string Seal(std::string_view plain, std::string_view key) {
    std::string sealed(kOverhead + plain.size(), '\0');
    randombytes_buf(sealed.data(), kNonceSize);
    // The nonce stays readable in front, because opening needs it. With 24 bytes of nonce and 16
    // of tag, a text of 10 bytes becomes 50.
    crypto_secretbox_easy(Bytes(sealed) + kNonceSize, Bytes(plain), plain.size(), Bytes(sealed), Bytes(key));
    return sealed;
}

std::optional<std::string> Open(std::string_view sealed, std::string_view key) {
    // Without this check the subtraction below would wrap around to a huge size.
    if (sealed.size() < kOverhead) return std::nullopt;
    std::string plain(sealed.size() - kOverhead, '\0');
    const std::string_view box = sealed.substr(kNonceSize);
    if (crypto_secretbox_open_easy(Bytes(plain), Bytes(box), box.size(), Bytes(sealed), Bytes(key)) != 0) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace

// The password ships with the game, so a slow password hash would cost start-up time and protect nothing.
SaveStore::SaveStore(std::string_view password) : key_(crypto_secretbox_KEYBYTES, '\0') {
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
    // Hashing brings a password of any length to the exact key size, and the same password gives
    // the same key at every start.
    crypto_generichash(Bytes(key_), key_.size(), Bytes(password), password.size(), nullptr, 0);
}

std::optional<std::string> SaveStore::Load(std::string_view identifier) const {
    Journal().Flush();
    auto text = ReadDataFile(identifier);
    if (!text) return std::nullopt;
    text = FromBase64(*text);
    // A step that fails leaves nothing for the next, so every kind of damage ends at the one throw
    // below.
    if (text) text = Open(*text, key_);
    if (text) text = FromBase64(*text);
    if (!text) throw DamagedSave(DataPath(identifier) + " is damaged, or was saved with another password");
    return text;
}

void SaveStore::Stage(std::string_view identifier, std::string_view text) const {
    Journal().Stage(std::string(identifier), ToBase64(Seal(ToBase64(text), key_)));
}

void SaveStore::Save(std::string_view identifier, std::string_view text) const {
    Stage(identifier, text);
    // A throw does not withdraw the text: the journal carries it into its next commit.
    const auto commit = Journal().CommitNow();
    if (!commit.IsWritten()) throw std::runtime_error(commit.error);
}

void SaveStore::SetAside(std::string_view identifier) const {
    Journal().Flush();
    SetAsideDamaged(DataPath(identifier));
}

void SaveStore::CopyAside(std::string_view identifier) const {
    Journal().Flush();
    CopyAsideDamaged(DataPath(identifier));
}

}  // namespace engine
