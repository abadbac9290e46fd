#pragma once

#include "engine/content/ToPlainTextConverter.h"

class Helper64;

// Extracts text through the 64-bit helper program, which loads the handlers this process cannot.
// Always yields a text file made by the helper in the temporary folder; ignores input and output
// devices and the cancel flag (a request is bounded by the helper client's time-out). Calls are
// serialised by the helper client.
class IFilter64Converter : public ToPlainTextConverter {
public:
    // `helper` is not owned and may be null (then every conversion fails).
    explicit IFilter64Converter(Helper64* helper) : helper(helper) {}

    bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                 const QString& inputEncoding, const std::atomic<bool>* canceled) override;
    QString encoding() const override { return QString(); }

private:
    Helper64* helper;
};
