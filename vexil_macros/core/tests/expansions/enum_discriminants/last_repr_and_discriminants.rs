// Only the last repr is copied, before the pass-through attributes;
// discriminant expressions are copied as written.

const BASE: u8 = 8;

// input:
#[repr(C)]
#[vexil_discriminants(cfg_attr(test, derive(Hash)))]
#[repr(u8)]
enum E {
    A = 1,
    B = 1 << 2,
    C(u8) = BASE + 1,
}

// expands to:
#[doc = r" Auto-generated discriminant enum variants"]
#[derive(
    ::core::clone::Clone,
    ::core::marker::Copy,
    ::core::fmt::Debug,
    ::core::cmp::PartialEq,
    ::core::cmp::Eq,
)]
#[repr(u8)]
#[cfg_attr(test, derive(Hash))]
enum EDiscriminants {
    A = 1,
    B = 1 << 2,
    C = BASE + 1
}
#[automatically_derived]
impl ::core::convert::From<E> for EDiscriminants {
    fn from(__vexil_val: E) -> EDiscriminants {
        match __vexil_val {
            E::A => EDiscriminants::A,
            E::B => EDiscriminants::B,
            E::C(..) => EDiscriminants::C
        }
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a E> for EDiscriminants {
    fn from(__vexil_val: &'a E) -> EDiscriminants {
        match __vexil_val {
            E::A => EDiscriminants::A,
            E::B => EDiscriminants::B,
            E::C(..) => EDiscriminants::C
        }
    }
}
