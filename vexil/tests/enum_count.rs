use vexil::EnumCount;

#[derive(EnumCount)]
#[allow(dead_code)]
enum Week {
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
}

#[derive(EnumCount)]
#[allow(dead_code)]
enum Shapes {
    #[vexil(disabled)]
    Hidden,
    Unit,
    Tuple(u8, u16),
    Struct {
        x: i32,
    },
}

#[derive(EnumCount)]
enum Empty {}

#[derive(EnumCount)]
#[allow(dead_code)]
enum AllDisabled {
    #[vexil(disabled)]
    A,
    #[vexil(disabled)]
    B(u8),
}

#[derive(EnumCount)]
#[allow(dead_code)]
enum Generic<'a, T: ?Sized, const N: usize = 4>
where
    T: core::fmt::Debug + 'a,
    for<'x> &'x T: Clone,
{
    Borrowed(&'a T),
    Array([u8; N]),
    Nothing,
}

mod runtime {
    pub use vexil::EnumCount;
}

#[derive(EnumCount)]
#[vexil(crate = "crate::runtime")]
#[allow(dead_code)]
enum ThroughReexport {
    A,
    B,
}

#[test]
fn count_excludes_disabled_variants() {
    assert_eq!(Week::COUNT, 7);
    assert_eq!(Shapes::COUNT, 3);
    assert_eq!(Empty::COUNT, 0);
    assert_eq!(AllDisabled::COUNT, 0);
}

#[test]
fn count_of_generic_enums() {
    assert_eq!(<Generic<'static, str> as EnumCount>::COUNT, 3);
    assert_eq!(<Generic<'static, u8, 2>>::COUNT, 3);
}

#[test]
fn crate_path_names_a_reexport() {
    assert_eq!(<ThroughReexport as runtime::EnumCount>::COUNT, 2);
}

// The count is a constant, usable where the compiler needs one.
const _: [(); 7] = [(); Week::COUNT];

// A comparison after a cast's type is a comparison, not the start of generic
// arguments that would hide the variants after it.
mod cast_then_comparison {
    const X: u8 = 5;

    #[derive(vexil::EnumCount, vexil::VariantNames)]
    #[repr(i64)]
    #[allow(dead_code)]
    enum D {
        A = if X as i64 <= 2 { 1 } else { 2 },
        B,
        C,
    }

    const _: () = assert!(<D as vexil::EnumCount>::COUNT == 3);

    #[test]
    fn every_variant_after_the_comparison_is_seen() {
        assert_eq!(<D as vexil::VariantNames>::VARIANTS, ["A", "B", "C"]);
    }
}
