//! The token bridge: a `TokenStream` to the wire buffer that the core reads,
//! and the core's answer back to a `TokenStream`.
//!
//! The wire format is described once, in `core/src/syntax/wire.h`; this file
//! is its Rust half. Spans cannot cross into C++, so the encoder keeps them in
//! a table and writes their indices: index 0 is `Span::call_site()`, the
//! input's spans are numbered from 1 in the order they are met. An index with
//! `RESOLVED_AT_CALL_SITE` set is the input's span at the rest of it, resolved
//! as at the call site (`Span::resolved_at`).
//!
//! Nothing the core returns can make this side panic: a buffer that does not
//! decode becomes one `compile_error!` at the call site saying that vexil
//! failed internally.
//!
//! Neither half recurses on the nesting depth of the tokens. The core does
//! (parsing, copying and freeing nested types), so input nested deeper than
//! the compiler's thread has room for runs on a thread started for it with a
//! stack sized for the deepest input the core accepts; everything else runs
//! on the compiler's thread. The `proc_macro` API is only used on the
//! compiler's thread.
//!
//! A tree the core hands back exactly as it received it (the same records,
//! span indices included) comes out as the compiler's own tree, not one
//! rebuilt from the records: `$crate`, which no `Ident` can be made of, an
//! invisible group from a `macro_rules!` fragment, which the compiler parses
//! as one unit, and a group's open and close spans all survive, and copied
//! tokens cost no rebuilding.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

/// Mirrors `VexilBuffer` in `core/src/lib.h`.
#[repr(C)]
#[derive(Clone, Copy)]
struct VexilBuffer {
    data: *mut u8,
    len: usize,
}

extern "C" {
    /// Runs the derive named by the `derive_len` bytes at `derive` on the
    /// encoded input; never fails, never unwinds. The result must be
    /// released with `vexil_free`.
    fn vexil_expand(
        derive: *const u8,
        derive_len: usize,
        input: *const u8,
        len: usize,
    ) -> VexilBuffer;
    /// Releases a buffer returned by `vexil_expand`.
    fn vexil_free(buffer: VexilBuffer);
    /// Whether the `len` bytes at `text` make one identifier token for the
    /// compiler (keywords, `_` and `r#` raw identifiers included).
    fn vexil_is_identifier(text: *const u8, len: usize) -> bool;
}

/// The deepest nesting of groups that the core runs with on the compiler's
/// thread. The compiler calls a derive with all but about 600 KiB of its
/// thread's stack left (7.4 MiB of 8 MiB; 1.4 MiB of 2 MiB under
/// `RUST_MIN_STACK=2097152`), measured at the top level, in nested modules,
/// function bodies and macro expansions alike, and keeps at least 100 KiB
/// free wherever it recurses. The core's stack grows only with the nesting
/// of groups (not with the number of tokens, nor with `<...>`); measured
/// over all eighteen derives, it needs at most 8 KiB plus 290 bytes a level
/// with g++ and 14 KiB plus 530 bytes a level with clang++ at -O0
/// (`FromRepr` on a field's type; elsewhere 190 and 370 bytes). At 64
/// levels it needs 39 KiB at most, within the 100 KiB even for a compiler
/// whose frames are twice as large; almost no item nests more than ten.
///
/// Deeper input needs the other thread: an item a macro makes without
/// lexing it (a helper attribute nested 4,300 deep, say) reaches a derive
/// on a 2 MiB stack, and the core built by clang++ at -O0 needs 1.6 MiB for
/// it (tests/deep_nesting.rs). From source text the compiler's own lexer
/// and parser stop first.
const DEEPEST_ON_CALLER: usize = 64;

/// The stack of the thread that runs the core for deeper input. The deepest
/// input the core accepts (16,384 nested groups) needs about 4.6 MiB with
/// g++ and 8.5 MiB with clang++ at -O0; more than seven times that leaves
/// room for compilers with larger frames, and costs only address space until
/// touched.
const CORE_STACK_SIZE: usize = 64 << 20;

const TAG_GROUP_OPEN: u8 = 0;
const TAG_GROUP_CLOSE: u8 = 1;
const TAG_IDENT: u8 = 2;
const TAG_PUNCT: u8 = 3;
const TAG_LITERAL: u8 = 4;

/// Why a stream could not cross the bridge; becomes the text of the internal
/// compile error.
type Error = String;

/// Runs the derive named `derive` (the empty name echoes the input) on
/// `input` and returns the core's output, or an internal compile error if
/// the output cannot be decoded.
pub fn expand(derive: &str, input: TokenStream) -> TokenStream {
    through_core(derive, input, Reuse::Unchanged)
}

/// Sends `input` through the core under the empty name, which echoes it, and
/// compares what comes back with it: `true` if every token matches in kind, text, spacing, delimiter
/// and span, otherwise a compile error naming the first difference. Every
/// token is rebuilt from its record, except those no record can rebuild, so
/// that the comparison tests both halves of the wire format.
pub fn round_trip(input: TokenStream) -> TokenStream {
    let output = through_core("", input.clone(), Reuse::OnlyUnbuildable);
    match stream_difference(input, output) {
        None => TokenTree::Ident(Ident::new("true", Span::call_site())).into(),
        Some(difference) => compile_error(&format!("bridge round trip: {difference}")),
    }
}

/// Which trees the core returns unchanged come out as the input's own.
#[derive(Clone, Copy, PartialEq)]
enum Reuse {
    Unchanged,
    /// Only identifiers that `Ident::new` cannot make (`$crate`).
    OnlyUnbuildable,
}

fn through_core(derive: &str, input: TokenStream, reuse: Reuse) -> TokenStream {
    let mut encoder = Encoder::default();
    if let Err(e) = encoder.stream(input) {
        return internal_error(&e);
    }
    let output = match CoreBuffer::expand(derive, &encoder.bytes, encoder.depth) {
        Ok(output) => output,
        Err(e) => return internal_error(&e),
    };
    match output
        .bytes()
        .and_then(|bytes| decode(bytes, &encoder, reuse))
    {
        Ok(tokens) => tokens,
        Err(e) => internal_error(&e),
    }
}

/// An output buffer of the core, released on drop.
struct CoreBuffer(VexilBuffer);

// SAFETY: the buffer is memory of the core's allocator that nothing else
// refers to; it may be read and released from any thread.
unsafe impl Send for CoreBuffer {}

impl CoreBuffer {
    /// Runs the core on `input`, whose groups nest `depth` deep: on this
    /// thread when its stack has room, else on a thread started for it.
    fn expand(derive: &str, input: &[u8], depth: usize) -> Result<CoreBuffer, Error> {
        if depth <= DEEPEST_ON_CALLER {
            return Ok(CoreBuffer::run(derive, input));
        }
        std::thread::scope(|scope| {
            let core = std::thread::Builder::new()
                .name("vexil core".into())
                .stack_size(CORE_STACK_SIZE)
                .spawn_scoped(scope, || CoreBuffer::run(derive, input))
                .map_err(|e| format!("cannot start the thread that runs the core: {e}"))?;
            // The core never unwinds, so the thread always returns a buffer.
            core.join()
                .map_err(|_| "the thread that runs the core stopped".into())
        })
    }

    fn run(derive: &str, input: &[u8]) -> CoreBuffer {
        // SAFETY: both slices are valid for reads of their lengths for the
        // whole call, and the core keeps neither pointer.
        CoreBuffer(unsafe {
            vexil_expand(derive.as_ptr(), derive.len(), input.as_ptr(), input.len())
        })
    }

    fn bytes(&self) -> Result<&[u8], Error> {
        let VexilBuffer { data, len } = self.0;
        if data.is_null() {
            // The core's answer when it could not even allocate its error.
            Err("the core returned no buffer (out of memory?)".into())
        } else {
            // SAFETY: the core hands out `len` initialized bytes at `data`,
            // untouched until `vexil_free`, which only runs on drop.
            Ok(unsafe { core::slice::from_raw_parts(data, len) })
        }
    }
}

impl Drop for CoreBuffer {
    fn drop(&mut self) {
        // SAFETY: the buffer came from `vexil_expand` and is released once.
        unsafe { vexil_free(self.0) }
    }
}

/// One tree of the input and where its records lie in the encoded input
/// (a group's from its open record to its close record).
struct InputTree {
    tree: TokenTree,
    start: usize,
    end: usize,
}

/// Which of its tree's spans a span index names.
#[derive(Clone, Copy)]
enum Part {
    Whole,
    Open,
    Close,
}

/// Writes a stream in the wire format, numbers its spans, and keeps every
/// tree it writes for the decoder.
///
/// The macro crate is built without optimization in most profiles, where
/// every call costs more than the work it wraps: each record is written
/// with one `extend_from_slice` of its fixed part, and a token's text goes
/// straight into the buffer through its `Display`, with no `String` of its
/// own.
struct Encoder {
    bytes: Vec<u8>,
    trees: Vec<InputTree>,
    /// For each span index, the number of its tree in `trees` and which of
    /// the tree's spans it is. Index 0, the call site, has no tree.
    spans: Vec<(usize, Part)>,
    /// The deepest nesting of groups met.
    depth: usize,
    /// `Span::call_site()`, asked of the compiler once.
    call_site: Span,
}

impl Default for Encoder {
    fn default() -> Self {
        Encoder {
            bytes: Vec::new(),
            trees: Vec::new(),
            spans: vec![(usize::MAX, Part::Whole)],
            depth: 0,
            call_site: Span::call_site(),
        }
    }
}

/// The encoder's buffer as a `fmt::Write`, for a token's `Display`.
struct Text<'a>(&'a mut Vec<u8>);

impl core::fmt::Write for Text<'_> {
    #[inline(always)]
    fn write_str(&mut self, s: &str) -> core::fmt::Result {
        self.0.extend_from_slice(s.as_bytes());
        Ok(())
    }
}

impl Encoder {
    /// Writes `stream`. Groups still being written are kept on a heap stack
    /// of iterators, innermost last, with the numbers of their trees, so
    /// that depth costs no native stack.
    fn stream(&mut self, stream: TokenStream) -> Result<(), Error> {
        let mut open = vec![(stream.into_iter(), usize::MAX)];
        while let Some((trees, _)) = open.last_mut() {
            let Some(tree) = trees.next() else {
                let (_, number) = open.pop().expect("a level is open");
                if !open.is_empty() {
                    self.bytes.push(TAG_GROUP_CLOSE);
                    self.trees[number].end = self.bytes.len();
                }
                continue;
            };
            let number = self.trees.len();
            let start = self.bytes.len();
            // The tree's first span index; a group takes three.
            let first = self.spans.len();
            if first + 2 > u32::MAX as usize {
                return Err("too many tokens".into());
            }
            let index = (first + 2) as u32;
            let span = (index - 2).to_ne_bytes();
            match &tree {
                TokenTree::Group(group) => {
                    let delimiter = match group.delimiter() {
                        Delimiter::Parenthesis => 0,
                        Delimiter::Brace => 1,
                        Delimiter::Bracket => 2,
                        Delimiter::None => 3,
                    };
                    let (open_span, close_span) = ((index - 1).to_ne_bytes(), index.to_ne_bytes());
                    self.bytes.extend_from_slice(&[
                        TAG_GROUP_OPEN,
                        delimiter,
                        span[0],
                        span[1],
                        span[2],
                        span[3],
                        open_span[0],
                        open_span[1],
                        open_span[2],
                        open_span[3],
                        close_span[0],
                        close_span[1],
                        close_span[2],
                        close_span[3],
                    ]);
                    self.spans.extend_from_slice(&[
                        (number, Part::Whole),
                        (number, Part::Open),
                        (number, Part::Close),
                    ]);
                    open.push((group.stream().into_iter(), number));
                    self.depth = self.depth.max(open.len() - 1);
                }
                TokenTree::Ident(ident) => {
                    self.spans.push((number, Part::Whole));
                    self.text(TAG_IDENT, span, ident)?;
                }
                TokenTree::Punct(punct) => {
                    self.spans.push((number, Part::Whole));
                    let ch = punct.as_char();
                    if ch as u32 > 0xff {
                        return Err(format!("non-ASCII punctuation `{ch}`"));
                    }
                    let ch = ch as u8;
                    let spacing = match punct.spacing() {
                        Spacing::Alone => 0,
                        Spacing::Joint => 1,
                    };
                    self.bytes.extend_from_slice(&[
                        TAG_PUNCT, span[0], span[1], span[2], span[3], ch, spacing,
                    ]);
                }
                TokenTree::Literal(literal) => {
                    self.spans.push((number, Part::Whole));
                    self.text(TAG_LITERAL, span, literal)?;
                }
            }
            let end = self.bytes.len();
            self.trees.push(InputTree { tree, start, end });
        }
        Ok(())
    }

    /// An identifier or literal record: the tag, the span, and the token's
    /// text as the compiler prints it, written in place with its length
    /// filled in after.
    #[inline(always)]
    fn text(
        &mut self,
        tag: u8,
        span: [u8; 4],
        token: &dyn core::fmt::Display,
    ) -> Result<(), Error> {
        let at = self.bytes.len() + 5;
        self.bytes
            .extend_from_slice(&[tag, span[0], span[1], span[2], span[3], 0, 0, 0, 0]);
        if core::fmt::write(&mut Text(&mut self.bytes), format_args!("{token}")).is_err() {
            return Err("a token's text could not be written".into());
        }
        let Ok(len) = u32::try_from(self.bytes.len() - at - 4) else {
            return Err("token text too long".into());
        };
        self.bytes[at..at + 4].copy_from_slice(&len.to_ne_bytes());
        Ok(())
    }

    /// The span that `index` stands for; the call site for 0 and for any
    /// index the input did not give out. With `RESOLVED_AT_CALL_SITE` set,
    /// the input's span at the rest of it, resolving as at the call site.
    #[inline(always)]
    fn span_at(&self, index: u32) -> Span {
        if index == 0 {
            return self.call_site;
        }
        let span = self.input_span(index & !RESOLVED_AT_CALL_SITE);
        if index & RESOLVED_AT_CALL_SITE != 0 {
            span.resolved_at(self.call_site)
        } else {
            span
        }
    }

    #[inline(always)]
    fn input_span(&self, index: u32) -> Span {
        let Some(&(tree, part)) = self.spans.get(index as usize) else {
            return self.call_site;
        };
        match (self.trees.get(tree).map(|t| &t.tree), part) {
            (None, _) => self.call_site,
            (Some(TokenTree::Group(group)), Part::Open) => group.span_open(),
            (Some(TokenTree::Group(group)), Part::Close) => group.span_close(),
            (Some(tree), _) => tree.span(),
        }
    }

    /// The input's tree whose records `bytes` starts with, if the records
    /// at its start are those of the tree whose whole span they name.
    #[inline(always)]
    fn unchanged_tree(&self, bytes: &[u8], reuse: Reuse) -> Option<&InputTree> {
        let at = match *bytes.first()? {
            TAG_GROUP_OPEN => 2,
            TAG_GROUP_CLOSE => return None,
            _ => 1,
        };
        let index = u32_at_checked(bytes, at)? as usize;
        // Most of the output is made by the core, at the call site.
        if index == 0 {
            return None;
        }
        let &(tree, part) = self.spans.get(index)?;
        if !matches!(part, Part::Whole) {
            return None;
        }
        let input = self.trees.get(tree)?;
        let records = &self.bytes[input.start..input.end];
        if !bytes.starts_with(records) {
            return None;
        }
        let wanted = match (&input.tree, reuse) {
            (_, Reuse::Unchanged) => true,
            // `Ident::new` accepts every identifier text the compiler gives
            // but `$crate`.
            (TokenTree::Ident(_), Reuse::OnlyUnbuildable) => records.get(9) == Some(&b'$'),
            (_, Reuse::OnlyUnbuildable) => false,
        };
        wanted.then_some(input)
    }
}

/// One record of a wire buffer, checked so that building its token cannot
/// panic. Spans are still indices.
#[derive(Debug, PartialEq)]
enum Record<'a> {
    /// A group's open and close spans are dropped here: the compiler only
    /// takes a group's whole span, and the core needs the others only for
    /// its own diagnostics.
    Open {
        delimiter: Delimiter,
        span: u32,
    },
    Close,
    Ident {
        span: u32,
        text: &'a str,
    },
    Punct {
        span: u32,
        ch: char,
        spacing: Spacing,
    },
    /// `plain`: the text is a plain string (`is_plain_string`), which is
    /// made without asking the compiler's lexer.
    Literal {
        span: u32,
        text: &'a str,
        plain: bool,
    },
}

/// A cursor over a wire buffer. It reads with plain indexing: the macro
/// crate is built without optimization in most profiles, and small helper
/// calls would cost more than the reading itself.
struct Reader<'a> {
    bytes: &'a [u8],
    at: usize,
}

impl<'a> Reader<'a> {
    /// The next record, `None` at the end of the buffer. Inlined into the
    /// decoder's loop, its one caller on the per-token path.
    #[inline(always)]
    fn record(&mut self) -> Result<Option<Record<'a>>, Error> {
        let bytes = self.bytes;
        let at = self.at;
        if at >= bytes.len() {
            return Ok(None);
        }
        // The fixed part of each record: tag, then delimiter and three
        // spans, or a span and either two bytes or a text length.
        let fixed = match bytes[at] {
            TAG_GROUP_OPEN => 14,
            TAG_GROUP_CLOSE => 1,
            TAG_IDENT | TAG_LITERAL => 9,
            TAG_PUNCT => 7,
            other => return Err(format!("unknown tag {other}")),
        };
        if bytes.len() - at < fixed {
            return Err("truncated record".into());
        }
        self.at = at + fixed;
        let record = match bytes[at] {
            TAG_GROUP_OPEN => {
                let delimiter = match bytes[at + 1] {
                    0 => Delimiter::Parenthesis,
                    1 => Delimiter::Brace,
                    2 => Delimiter::Bracket,
                    3 => Delimiter::None,
                    other => return Err(format!("unknown delimiter byte {other}")),
                };
                Record::Open {
                    delimiter,
                    span: u32_at(bytes, at + 2),
                }
            }
            TAG_GROUP_CLOSE => Record::Close,
            TAG_PUNCT => {
                let ch = bytes[at + 5];
                if !IS_PUNCT[usize::from(ch)] {
                    return Err(format!("invalid punctuation byte {ch}"));
                }
                let spacing = match bytes[at + 6] {
                    0 => Spacing::Alone,
                    1 => Spacing::Joint,
                    other => return Err(format!("unknown spacing byte {other}")),
                };
                Record::Punct {
                    span: u32_at(bytes, at + 1),
                    ch: char::from(ch),
                    spacing,
                }
            }
            tag => {
                let span = u32_at(bytes, at + 1);
                let len = u32_at(bytes, at + 5) as usize;
                let start = at + fixed;
                if bytes.len() - start < len {
                    return Err("truncated record".into());
                }
                self.at = start + len;
                let Ok(text) = core::str::from_utf8(&bytes[start..start + len]) else {
                    return Err("text is not UTF-8".into());
                };
                if tag == TAG_IDENT {
                    if !is_identifier(text) {
                        return Err(format!("invalid identifier `{text}`"));
                    }
                    Record::Ident { span, text }
                } else {
                    // Most literals are plain strings, which need no other
                    // check: each is one pass over the text.
                    let plain = is_plain_string(text);
                    if !plain && !is_literal_shaped(text) {
                        return Err(format!("invalid literal `{text}`"));
                    }
                    Record::Literal { span, text, plain }
                }
            }
        };
        Ok(Some(record))
    }
}

/// The native-endian `u32` at `at`, which the caller has checked is in
/// range. The small helpers on the per-token paths are inlined even in the
/// unoptimized builds most profiles make of this crate, where each call
/// would cost more than its body.
#[inline(always)]
fn u32_at(bytes: &[u8], at: usize) -> u32 {
    u32::from_ne_bytes([bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]])
}

/// The flag of a span index whose token keeps an input position but resolves
/// names (and takes its edition) as the call site does.
const RESOLVED_AT_CALL_SITE: u32 = 0x8000_0000;

/// The native-endian `u32` at `at`, `None` past the end of `bytes`.
#[inline(always)]
fn u32_at_checked(bytes: &[u8], at: usize) -> Option<u32> {
    if bytes.len() < at + 4 {
        return None;
    }
    Some(u32_at(bytes, at))
}

/// Reads the wire buffer `bytes`; span indices refer to the spans `input`
/// gave out, and one that is out of range is the call site. A tree the core
/// returned unchanged is the input's own, as `reuse` allows.
fn decode(bytes: &[u8], input: &Encoder, reuse: Reuse) -> Result<TokenStream, Error> {
    let mut reader = Reader { bytes, at: 0 };
    // The trees of the innermost open group (or of the whole stream), and
    // the groups around it with their trees so far, innermost last; the
    // heap keeps deep nesting off the stack.
    let mut trees: Vec<TokenTree> = Vec::new();
    let mut open: Vec<(Delimiter, Span, Vec<TokenTree>)> = Vec::new();
    loop {
        if let Some(same) = input.unchanged_tree(&bytes[reader.at..], reuse) {
            trees.push(same.tree.clone());
            reader.at += same.end - same.start;
            continue;
        }
        // A match rather than `?`, which is a call in an unoptimized build.
        let record = match reader.record() {
            Ok(Some(record)) => record,
            Ok(None) => break,
            Err(e) => return Err(e),
        };
        let tree = match record {
            Record::Open {
                delimiter,
                span: at,
            } => {
                open.push((delimiter, input.span_at(at), std::mem::take(&mut trees)));
                continue;
            }
            Record::Close => {
                let Some((delimiter, at, outer)) = open.pop() else {
                    return Err("group close without open".into());
                };
                let inner = std::mem::replace(&mut trees, outer);
                let mut group = Group::new(delimiter, inner.into_iter().collect());
                group.set_span(at);
                TokenTree::Group(group)
            }
            Record::Ident { span: at, text } => TokenTree::Ident(match raw_name(text) {
                Some(name) => Ident::new_raw(name, input.span_at(at)),
                None => Ident::new(text, input.span_at(at)),
            }),
            Record::Punct {
                span: at,
                ch,
                spacing,
            } => {
                let mut punct = Punct::new(ch, spacing);
                punct.set_span(input.span_at(at));
                TokenTree::Punct(punct)
            }
            Record::Literal {
                span: at,
                text,
                plain,
            } => {
                let mut literal = literal(text, plain)?;
                literal.set_span(input.span_at(at));
                TokenTree::Literal(literal)
            }
        };
        trees.push(tree);
    }
    if !open.is_empty() {
        return Err("unclosed group".into());
    }
    Ok(trees.into_iter().collect())
}

/// The literal token `text`, which is a plain string if `plain`. A plain
/// string is made here: the compiler's lexer is only asked for the others.
fn literal(text: &str, plain: bool) -> Result<Literal, Error> {
    if plain {
        return Ok(Literal::string(&text[1..text.len() - 1]));
    }
    text.parse::<Literal>()
        .map_err(|_| format!("invalid literal `{text}`"))
}

/// Whether `text` is a string literal of printable ASCII without escapes
/// or suffix, which `Literal::string` of its contents makes as the
/// compiler's lexer would: the literal most generated code holds.
fn is_plain_string(text: &str) -> bool {
    let bytes = text.as_bytes();
    let n = bytes.len();
    if n < 2 || bytes[0] != b'"' || bytes[n - 1] != b'"' {
        return false;
    }
    let mut i = 1;
    while i < n - 1 && matches!(bytes[i], b' '..=b'~') && bytes[i] != b'"' && bytes[i] != b'\\' {
        i += 1;
    }
    i == n - 1
}

/// The name of a raw identifier `r#name`, `None` for any other text.
#[inline(always)]
fn raw_name(text: &str) -> Option<&str> {
    let bytes = text.as_bytes();
    if bytes.len() > 2 && bytes[0] == b'r' && bytes[1] == b'#' {
        Some(&text[2..])
    } else {
        None
    }
}

/// For each byte, whether the compiler accepts it in a `Punct`: one load
/// per check, where a search would be several calls in an unoptimized build.
const IS_PUNCT: [bool; 256] = {
    let chars = b"=<>!~+-*/%^&|@.,;:#$?'";
    let mut table = [false; 256];
    let mut i = 0;
    while i < chars.len() {
        table[chars[i] as usize] = true;
        i += 1;
    }
    table
};

/// For each byte, whether it is an ASCII letter, digit or `_`, as
/// `IS_PUNCT` is for punctuation.
const IS_IDENT_BYTE: [bool; 256] = {
    let mut table = [false; 256];
    let mut b = 0;
    while b < 256 {
        table[b] = matches!(b as u8, b'a'..=b'z' | b'A'..=b'Z' | b'0'..=b'9' | b'_');
        b += 1;
    }
    table
};

/// Whether `Ident::new` (or `Ident::new_raw`, for text starting with `r#`)
/// accepts `text`: the compiler's XID classes, asked of the core's tables so
/// that both halves judge alike.
fn is_identifier(text: &str) -> bool {
    // Most identifiers are ASCII, which needs no tables: the shape, and for a
    // raw one a name that may be raw.
    let raw = raw_name(text);
    let name = raw.unwrap_or(text).as_bytes();
    let mut i = 0;
    while i < name.len() && IS_IDENT_BYTE[usize::from(name[i])] {
        i += 1;
    }
    if i > 0 && i == name.len() && !name[0].is_ascii_digit() {
        return !(raw.is_some() && matches!(name, b"_" | b"self" | b"super" | b"Self" | b"crate"));
    }
    // SAFETY: `text` is valid for reads of its length during the call, and
    // the core keeps no pointer.
    unsafe { vexil_is_identifier(text.as_ptr(), text.len()) }
}

/// Whether `text` has the outline of one literal token: an optional `-`,
/// then either a number (digits, letters, `_`, `.` and exponent signs) or a
/// quoted literal with its prefix, raw hashes and closing quote, followed by
/// an optional suffix. `Literal::from_str` aborts the compilation instead of
/// failing on some malformed text (an unterminated string), so the outline
/// is checked first; text that passes either parses or is refused by
/// `from_str` with an ordinary error.
fn is_literal_shaped(text: &str) -> bool {
    if is_plain_string(text) {
        return true;
    }
    let text = text.strip_prefix('-').unwrap_or(text);
    if text.starts_with(|c: char| c.is_ascii_digit()) {
        // A number's suffix is an identifier, which may be non-ASCII, as
        // the compiler's lexer reads it (`2unΩ`); the compiler judges it.
        return text.bytes().all(|b| {
            b.is_ascii_alphanumeric() || b >= 0x80 || matches!(b, b'_' | b'.' | b'+' | b'-')
        });
    }
    let (prefix, body) = ["br", "cr", "b", "c", "r"]
        .iter()
        .find_map(|p| text.strip_prefix(p).map(|body| (*p, body)))
        .unwrap_or(("", text));
    let suffix = if prefix.ends_with('r') {
        let unhashed = body.trim_start_matches('#');
        let hashes = body.len() - unhashed.len();
        let Some(inner) = unhashed.strip_prefix('"') else {
            return false;
        };
        let close = format!("\"{}", &body[..hashes]);
        match inner.find(&close) {
            Some(end) => &inner[end + close.len()..],
            None => return false,
        }
    } else {
        let Some(quote) = body.chars().next().filter(|&c| c == '"' || c == '\'') else {
            return false;
        };
        let mut chars = body.char_indices().skip(1);
        loop {
            match chars.next() {
                None => return false,
                Some((_, '\\')) => {
                    chars.next();
                }
                Some((end, c)) if c == quote => break &body[end + 1..],
                Some(_) => {}
            }
        }
    };
    suffix.is_empty() || (!suffix.starts_with("r#") && is_identifier(suffix))
}

/// `::core::compile_error! { "internal error in vexil: «what»" }` at the
/// call site.
fn internal_error(what: &str) -> TokenStream {
    compile_error(&format!("internal error in vexil: {what}"))
}

/// `::core::compile_error! { «message» }` at the call site.
fn compile_error(message: &str) -> TokenStream {
    let punct = |ch, spacing| TokenTree::Punct(Punct::new(ch, spacing));
    let ident = |name| TokenTree::Ident(Ident::new(name, Span::call_site()));
    let body = TokenTree::Literal(Literal::string(message)).into();
    [
        punct(':', Spacing::Joint),
        punct(':', Spacing::Alone),
        ident("core"),
        punct(':', Spacing::Joint),
        punct(':', Spacing::Alone),
        ident("compile_error"),
        punct('!', Spacing::Alone),
        TokenTree::Group(Group::new(Delimiter::Brace, body)),
    ]
    .into_iter()
    .collect()
}

/// The first place where `got` differs from `want`, described with the
/// positions leading to it (`/2/0`: the first token inside the third).
/// Walks with a heap stack, so depth costs no native stack.
fn stream_difference(want: TokenStream, got: TokenStream) -> Option<String> {
    // The groups being compared, outermost first: both iterators and the
    // number of trees taken from them.
    let mut levels = vec![(want.into_iter(), got.into_iter(), 0usize)];
    let here = |levels: &[(_, _, usize)]| -> String {
        levels
            .iter()
            .map(|level| format!("/{}", level.2 - 1))
            .collect()
    };
    while let Some((want, got, taken)) = levels.last_mut() {
        let pair = (want.next(), got.next());
        *taken += 1;
        let (want, got) = match pair {
            (None, None) => {
                levels.pop();
                continue;
            }
            (Some(w), None) => return Some(format!("at {}: `{w}` is missing", here(&levels))),
            (None, Some(g)) => return Some(format!("at {}: unexpected `{g}`", here(&levels))),
            (Some(w), Some(g)) => (w, g),
        };
        if let Some(difference) = tree_difference(&want, &got) {
            return Some(format!("at {}: {difference}", here(&levels)));
        }
        if let (TokenTree::Group(w), TokenTree::Group(g)) = (want, got) {
            levels.push((w.stream().into_iter(), g.stream().into_iter(), 0));
        }
    }
    None
}

/// How `got` differs from `want` as a token (kind, text, spacing,
/// delimiter, span), not looking inside groups.
fn tree_difference(want: &TokenTree, got: &TokenTree) -> Option<String> {
    let same_token = match (want, got) {
        (TokenTree::Group(w), TokenTree::Group(g)) => w.delimiter() == g.delimiter(),
        (TokenTree::Ident(w), TokenTree::Ident(g)) => w.to_string() == g.to_string(),
        (TokenTree::Punct(w), TokenTree::Punct(g)) => {
            w.as_char() == g.as_char() && w.spacing() == g.spacing()
        }
        (TokenTree::Literal(w), TokenTree::Literal(g)) => w.to_string() == g.to_string(),
        _ => false,
    };
    if !same_token {
        let (want, got) = (describe(want), describe(got));
        return Some(format!("expected {want}, found {got}"));
    }
    let (want_span, got_span) = (format!("{:?}", want.span()), format!("{:?}", got.span()));
    if want_span != got_span {
        let want = describe(want);
        return Some(format!("{want} has span {got_span} instead of {want_span}"));
    }
    None
}

/// A token for a difference report: its kind and what tells it apart.
fn describe(tree: &TokenTree) -> String {
    match tree {
        TokenTree::Group(g) => format!("group {:?}", g.delimiter()),
        TokenTree::Ident(i) => format!("identifier `{i}`"),
        TokenTree::Punct(p) => format!("punctuation `{}` {:?}", p.as_char(), p.spacing()),
        TokenTree::Literal(l) => format!("literal `{l}`"),
    }
}

#[cfg(test)]
mod tests {
    use super::*;

    fn records(bytes: &[u8]) -> Result<Vec<Record<'_>>, Error> {
        let mut reader = Reader { bytes, at: 0 };
        let mut out = Vec::new();
        while let Some(record) = reader.record()? {
            out.push(record);
        }
        Ok(out)
    }

    /// Bytes: each argument is one byte, or a `u32` written `u32 N`.
    macro_rules! bytes {
        ($($(u32 $n:literal)? $($b:literal)?),* $(,)?) => {
            <[&[u8]]>::concat(&[$($(&u32::to_ne_bytes($n))? $(&[$b])?),*])
        };
    }

    /// One record of each kind; the same tokens as the core's
    /// `Wire.LayoutOfEachRecord`: `[#]` then `ab` then `'c'`.
    fn one_of_each() -> Vec<Vec<u8>> {
        vec![
            bytes![0, 2, u32 2, u32 3, u32 4],
            bytes![3, u32 5, b'#', 1],
            bytes![1],
            bytes![2, u32 6, u32 2, b'a', b'b'],
            bytes![4, u32 7, u32 3, b'\'', b'c', b'\''],
        ]
    }

    #[test]
    fn reads_each_record_kind() {
        assert_eq!(
            records(&one_of_each().concat()),
            Ok(vec![
                Record::Open {
                    delimiter: Delimiter::Bracket,
                    span: 2
                },
                Record::Punct {
                    span: 5,
                    ch: '#',
                    spacing: Spacing::Joint
                },
                Record::Close,
                Record::Ident {
                    span: 6,
                    text: "ab"
                },
                Record::Literal {
                    span: 7,
                    text: "'c'",
                    plain: false
                },
            ])
        );
    }

    #[test]
    fn rejects_every_truncated_record() {
        for record in one_of_each() {
            for n in 1..record.len() {
                assert!(records(&record[..n]).is_err(), "{:?}", &record[..n]);
            }
        }
    }

    #[test]
    fn rejects_garbage() {
        let cases: &[(&str, Vec<u8>)] = &[
            ("unknown tag", bytes![5]),
            ("unknown delimiter", bytes![0, 4, u32 0, u32 0, u32 0]),
            ("unknown spacing", bytes![3, u32 0, b'+', 2]),
            ("letter as punctuation", bytes![3, u32 0, b'a', 0]),
            ("text not UTF-8", bytes![2, u32 0, u32 1, 0xff]),
            ("invalid identifier", bytes![2, u32 0, u32 2, b'1', b'a']),
            (
                "raw `self`",
                bytes![2, u32 0, u32 6, b'r', b'#', b's', b'e', b'l', b'f'],
            ),
            ("unterminated string", bytes![4, u32 0, u32 2, b'"', b'a']),
        ];
        for (what, bytes) in cases {
            assert!(records(bytes).is_err(), "{what}");
        }
    }

    #[test]
    fn identifier_check_matches_the_compiler() {
        let cases = [
            ("a", true),
            ("_", true),
            ("_x1", true),
            ("fn", true),
            ("Self", true),
            ("r#type", true),
            ("café", true),
            ("", false),
            ("1a", false),
            ("a-b", false),
            ("a b", false),
            ("'a", false),
            ("r#", false),
            ("r#_", false),
            ("r#self", false),
            ("r#crate", false),
            ("r#super", false),
            ("r#Self", false),
            ("r#fn", true),
            ("r#a1_", true),
            ("r#1a", false),
            // The compiler's XID classes, not Unicode's alphanumerics.
            ("e\u{301}", true),
            ("a\u{b2}", false),
            ("a\u{2e2f}", false),
            ("\u{20ac}", false),
            ("r#\u{85}", false),
        ];
        for (text, valid) in cases {
            assert_eq!(is_identifier(text), valid, "{text:?}");
        }
    }

    #[test]
    fn plain_strings_are_only_those_made_as_lexed() {
        let cases = [
            (r#""""#, true),
            (r#""a b~'""#, true),
            (r#""a\"b""#, false),
            (r#""a\n""#, false),
            ("\"a\tb\"", false),
            ("\"é\"", false),
            (r#""a"s"#, false),
            (r#""a" "b""#, false),
            (r#"r"a""#, false),
            (r#"b"a""#, false),
            ("\"", false),
        ];
        for (text, plain) in cases {
            assert_eq!(is_plain_string(text), plain, "{text:?}");
        }
    }

    #[test]
    fn literal_outline_check() {
        let cases = [
            ("1", true),
            ("-1", true),
            ("1.5e-3f32", true),
            ("0xffusize", true),
            ("2unΩ", true),
            (r#""a\"b""#, true),
            (r#""a\\""#, true),
            (r###"r##"x"#y"##"###, true),
            (r#"br"x""#, true),
            (r#"c"x""#, true),
            (r"'\''", true),
            ("b'x'", true),
            (r#""a"suffix"#, true),
            (r#""a"suffix²"#, false),
            ("", false),
            ("-", false),
            ("abc", false),
            ("'", false),
            (r#""abc"#, false),
            (r#""a\""#, false),
            (r###"r##"x"#"###, false),
            (r#""a" "b""#, false),
            ("1/*", false),
            ("/* x */ 1", false),
        ];
        for (text, valid) in cases {
            assert_eq!(is_literal_shaped(text), valid, "{text:?}");
        }
    }
}
