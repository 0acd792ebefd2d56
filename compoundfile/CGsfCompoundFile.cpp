// The compound-file module: libgsf behind document/'s ICompoundFileLibrary.
#include "document/ICompoundFileLibrary.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cctype>
#include <new>
#include <memory>
#include <mutex>

namespace {

using EKind = CStorageException::EKind;

// Streams are copied in pieces of this size, so one call never asks the library for more
// than this at once.
constexpr size_t kCopyChunkBytes = size_t(1) << 20;

struct GObjectUnref {
    void operator()(void* object) const {
        if (object)
            g_object_unref(object);
    }
};
template <class T>
using GsfPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

// The library and GObject complain about damaged files with their own CRITICAL and
// WARNING lines, which look like crashes to a user; the reader already turns the damage
// into its own message, so their words go to the program's diagnostics.
// Some of its messages carry no domain at all (null).
constexpr const char* kLibraryLogDomains[] = {nullptr,        "libgsf",       "libgsf:msole",
                                              "libgsf:utils", "GLib-GObject", "GLib"};

void (*g_messageSink)(const char* source, const char* text) = nullptr;

void RouteLibraryMessage(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer) {
    if (g_messageSink)
        g_messageSink(domain ? domain : "libgsf", message ? message : "");
}

void InitGsf() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* domain : kLibraryLogDomains)
            g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                              &RouteLibraryMessage, nullptr);
        gsf_init();
    });
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The library's own explanation, when it gave one, after the program's sentence.
std::string WithDetail(const std::string& sentence, const GError* error) {
    if (error && error->message && *error->message)
        return sentence + " (" + error->message + ")";
    return sentence;
}

// A child of a compound file is a storage when it has a child count of its own.
bool IsStorage(GsfInput* child) {
    return GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0;
}

std::vector<uint8_t> CopyStream(GsfInput* stream, size_t size, const std::string& what) {
    std::vector<uint8_t> bytes(size);
    for (size_t done = 0; done < size;) {
        const size_t n = std::min(kCopyChunkBytes, size - done);
        if (!gsf_input_read(stream, n, bytes.data() + done))
            throw CStorageException(EKind::kDamaged, what + " is damaged: its data ends early");
        done += n;
    }
    return bytes;
}

std::string Capitalised(std::string s) {
    if (!s.empty())
        s[0] = char(std::toupper(uint8_t(s[0])));
    return s;
}

// Reads one stream from an opened source, at most its first `headBytes`; `label` names the
// source in messages ("the data" or a quoted path).
std::vector<uint8_t> ReadFromInput(GsfInput* source, const std::string& label, const std::string& streamName,
                                   uint64_t maxBytes, uint64_t headBytes = UINT64_MAX) {
    GError* rawError = nullptr;
    GsfPtr<GsfInfile> ole(gsf_infile_msole_new(source, &rawError));
    ErrorPtr error(rawError);
    if (!ole)
        throw CStorageException(EKind::kNotCompoundFile,
                                WithDetail(Capitalised(label) + " is not a compound file", error.get()));
    GsfPtr<GsfInput> child(gsf_infile_child_by_name(ole.get(), streamName.c_str()));
    if (!child || IsStorage(child.get()))
        throw CStorageException(EKind::kStreamMissing,
                                Capitalised(label) + " has no " + Quoted(streamName) + " stream");

    const std::string what = "The " + Quoted(streamName) + " stream of " + label;
    const gsf_off_t size = gsf_input_size(child.get());
    if (size < 0)
        throw CStorageException(EKind::kDamaged, what + " is damaged");
    if (uint64_t(size) > maxBytes)
        throw CStorageException(EKind::kStreamTooLarge, what + " is too large (" + std::to_string(size) +
                                                            " bytes, at most " + std::to_string(maxBytes) +
                                                            " accepted)");
    // Every byte of a stream is stored in the file, so a larger size is a damaged entry.
    if (size > gsf_input_size(source))
        throw CStorageException(EKind::kDamaged, what + " is damaged: it claims more bytes than the file holds");
    return CopyStream(child.get(), size_t(std::min(uint64_t(size), headBytes)), what);
}

GsfPtr<GsfInput> OpenFile(const std::string& path) {
    InitGsf();
    GError* rawError = nullptr;
    GsfPtr<GsfInput> input(gsf_input_stdio_new(path.c_str(), &rawError));
    ErrorPtr error(rawError);
    if (!input)
        throw CStorageException(EKind::kCannotOpen, WithDetail("Cannot open " + Quoted(path), error.get()));
    return input;
}

[[noreturn]] void ThrowBuildError(GsfOutput* output, const std::string& step) {
    const GError* error = output ? gsf_output_error(output) : nullptr;
    throw CStorageException(EKind::kCannotWrite, WithDetail("Cannot make the compound file: " + step, error));
}

void WriteChild(GsfOutfile* ole, const CCompoundFile::Stream& s) {
    GsfPtr<GsfOutput> child(gsf_outfile_new_child(ole, s.name.c_str(), FALSE));
    if (!child)
        ThrowBuildError(GSF_OUTPUT(ole), "adding stream " + Quoted(s.name));
    for (size_t done = 0; done < s.size;) {
        const size_t n = std::min(kCopyChunkBytes, s.size - done);
        if (!gsf_output_write(child.get(), n, s.data + done))
            ThrowBuildError(child.get(), "writing stream " + Quoted(s.name));
        done += n;
    }
    if (!gsf_output_close(child.get()))
        ThrowBuildError(child.get(), "closing stream " + Quoted(s.name));
}

// Builds the compound file in memory; its bytes (`bytes`, `size`) live as long as the
// returned output. The document's archive is in memory already, so this only doubles what is
// held for the time of a save, and the file itself is then written in one sequential pass.
GsfPtr<GsfOutput> BuildInMemory(const std::vector<CCompoundFile::Stream>& streams, const uint8_t*& bytes,
                                size_t& size) {
    InitGsf();
    GsfPtr<GsfOutput> sink(gsf_output_memory_new());
    {
        GsfPtr<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
        if (!ole)
            ThrowBuildError(sink.get(), "starting");
        for (const CCompoundFile::Stream& s : streams)
            WriteChild(ole.get(), s);
        if (!gsf_output_close(GSF_OUTPUT(ole.get())))
            ThrowBuildError(GSF_OUTPUT(ole.get()), "finishing");
    }
    const gsf_off_t built = gsf_output_size(sink.get());
    bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    if (built < 0 || (built > 0 && !bytes))
        ThrowBuildError(sink.get(), "collecting its bytes");
    size = size_t(built);
    return sink;
}

// The library behind the interface; the readers' and the builder's CStorageExceptions stay
// inside the module and come back as failures.
class CGsfCompoundFile : public ICompoundFileLibrary {
public:
    void SetMessageSink(void (*sink)(const char* source, const char* text)) override { g_messageSink = sink; }

    bool ReadFile(const std::string& path, const std::string& streamName, uint64_t maxBytes, uint64_t headBytes,
                  std::vector<uint8_t>& out, SStorageFailure& failure) override {
        return Caught(failure, [&] {
            out = ReadFromInput(OpenFile(path).get(), Quoted(path), streamName, maxBytes, headBytes);
        });
    }

    bool ReadMemory(const uint8_t* data, size_t size, const std::string& streamName, uint64_t maxBytes,
                    std::vector<uint8_t>& out, SStorageFailure& failure) override {
        return Caught(failure, [&] {
            InitGsf();
            GsfPtr<GsfInput> input(gsf_input_memory_new(data, gsf_off_t(size), FALSE));
            if (!input)
                throw CStorageException(EKind::kCannotOpen, "Cannot read the compound file data");
            out = ReadFromInput(input.get(), "the data", streamName, maxBytes);
        });
    }

    bool Build(const std::vector<CCompoundFile::Stream>& streams,
               const std::function<void(const uint8_t*, size_t)>& consume, SStorageFailure& failure) override {
        // The caller's `consume` is called outside the catch: what it throws is its own.
        const uint8_t* bytes = nullptr;
        size_t size = 0;
        GsfPtr<GsfOutput> keep;
        if (!Caught(failure, [&] { keep = BuildInMemory(streams, bytes, size); }))
            return false;
        consume(bytes, size);
        return true;
    }

private:
    template <class F>
    static bool Caught(SStorageFailure& failure, F&& work) {
        try {
            work();
            return true;
        } catch (const CStorageException& e) {
            failure = {e.GetKind(), e.what()};
        } catch (const std::bad_alloc&) {
            failure = {EKind::kDamaged, "Not enough memory for the compound file"};
        }
        return false;
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) ICompoundFileLibrary* OrviaCompoundFileLibrary() {
    static CGsfCompoundFile library;
    return &library;
}
