/*
 * Runs downloads on one curl multi handle without blocking. Get starts a transfer and Update moves
 * them all forward, so a request finishes only while Update keeps being called. Both use the same
 * map without a lock and belong on one thread.
 */
#include "engine/platform/Web.h"

#include <curl/curl.h>

#include "engine/platform/Device.h"

namespace {

constexpr long timeoutSeconds = 30;
constexpr size_t largestReply = 4 << 20;

CURLM* client = nullptr;
// Holds a share of each request, because curl has only a raw pointer to it and the caller may drop
// its own.
std::map<CURL*, std::shared_ptr<WebRequest>> transfers;

size_t Receive(char* bytes, size_t, size_t count, void* request) {
    std::string& text = static_cast<WebRequest*>(request)->text;
    text.append(bytes, count);
    // Returning less than `count` makes curl abort the transfer. A reply of exactly 4194304 bytes
    // still passes.
    return text.size() <= largestReply ? count : 0;
}

}  // namespace

std::shared_ptr<WebRequest> Web::Get(const std::string& url) {
    auto request = std::make_shared<WebRequest>();
    CURL* transfer = Device::facts.networkReachable ? curl_easy_init() : nullptr;
    if (!transfer) {
        *request = {true, "", "There is no network"};
        return request;
    }
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, request.get());
    client = client ? client : curl_multi_init();
    curl_multi_add_handle(client, transfer);
    return transfers[transfer] = request;
}

void Web::Update() {
    if (transfers.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(client, &count);
    while (const CURLMsg* finished = curl_multi_info_read(client, &count)) {
        CURL* transfer = finished->easy_handle;
        WebRequest& request = *transfers[transfer];
        request.done = true;
        // The message is read before the handle is removed, which invalidates it. After an error
        // `text` may hold part of a reply.
        request.error = finished->data.result == CURLE_OK ? "" : curl_easy_strerror(finished->data.result);
        curl_multi_remove_handle(client, transfer);
        curl_easy_cleanup(transfer);
        transfers.erase(transfer);
    }
}
